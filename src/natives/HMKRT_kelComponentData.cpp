// Describing a component to the runtime.

#include <memory>
#include <string>
#include <utility>

#include "jproxy/JPrimitiveArrayProxy.h"
#include "kelkrt.h"
#include "natives/Boundary.h"
#include "natives/CStringList.h"
#include "natives/Handles.h"

namespace {

struct DestroyComponentData {
  void operator()(kelComponentData* data) const { kelDestroyComponentData(data); }
};
using OwnedComponentData = std::unique_ptr<kelComponentData, DestroyComponentData>;

std::string copyOfBytes(JNIEnv* env, jbyteArray array) {
  JPrimitiveArrayProxy<jbyte> bytes(env, array);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT__1kelCreateComponentData(
    JNIEnv* env, jclass, jbyteArray arg0, jstring arg1, jstring arg2, jbyteArray arg3,
    jobjectArray arg4, jobjectArray arg5, jobjectArray arg6, jobjectArray arg7, jobjectArray arg8,
    jstring arg9, jstring arg10, jobjectArray arg11) {
  return guarded(env, nullptr, [&] {
    if (arg0 == nullptr || arg3 == nullptr) return newHandle(env, OwnedComponentData());
    const std::string bytes0 = copyOfBytes(env, arg0);
    const std::string bytes3 = copyOfBytes(env, arg3);
    JStringProxy text1(env, arg1);
    JStringProxy text2(env, arg2);
    JStringProxy text9(env, arg9);
    JStringProxy text10(env, arg10);
    CStringList<64> list4(env, arg4);
    CStringList<4> list5(env, arg5);
    CStringList<4> list6(env, arg6);
    CStringList<4> list7(env, arg7);
    CStringList<4> list8(env, arg8);
    CStringList<4> list11(env, arg11);
    OwnedComponentData data(kelCreateComponentData(
        bytes0.c_str(), text1.utfChars(), text2.utfChars(), bytes3.c_str(), list4.items(),
        list4.count(), list5.items(), list5.count(), list6.items(), list6.count(), list7.items(),
        list7.count(), list8.items(), list8.count(), text9.utfChars(), text10.utfChars(),
        list11.items(), list11.count()));
    return newHandle(env, std::move(data));
  });
}

JNIEXPORT void JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT__1kelDestroyComponentData(JNIEnv* env, jclass,
                                                                               jobject handle) {
  guarded(env, [&] {
    auto* data = pointerOf<kelComponentData>(env, handle);
    if (data == nullptr) fail(env, java::kIllegalArgumentException);
    kelDestroyComponentData(data);
  });
}

}  // extern "C"
