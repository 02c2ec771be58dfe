#include "jproxy/JHMJavaObjectRefProxy.h"

#include <memory>

#include "kelkrt.h"

NewJHMJavaObjectRefProxy::NewJHMJavaObjectRefProxy(JNIEnv* env, OwnedArray opaque)
    : JHMJavaObjectRefProxy(env, nullptr) {
  debugCheck(opaque != nullptr, "NULL != ptr", "JHMJavaObjectRefProxy", __LINE__);
  const auto deleteGlobal = [env](jobject reference) { env->DeleteGlobalRef(reference); };
  const std::unique_ptr<_jobject, decltype(deleteGlobal)> global(kelTJava2jObject(opaque.get()),
                                                                 deleteGlobal);
  if (global == nullptr) {
    unwindIfPending(env);
  } else {
    resetToNew(classProxy().constructor, JObjectRef(env, global.get()).getRef());
  }
}
