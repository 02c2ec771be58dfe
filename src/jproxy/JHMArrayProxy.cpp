#include "jproxy/JHMArrayProxy.h"

#include <utility>

#include "jproxy/JHMJavaObjectRefProxy.h"
#include "jproxy/JNativePtrProxy.h"

namespace {

struct TypedClass {
  int firstClassID;
  int lastClassID;
  const char* path;
};

constexpr TypedClass hmArrayClassNames[] = {
    {kFunctionClass, kFunctionClass, JHMFunctionHandleClassProxy::kClassPath},
    {kCellClass, kCellClass, "com/hollowmere/toolbox/linkforge/HMCellArray"},
    {kStructClass, kStructClass, "com/hollowmere/toolbox/linkforge/HMStructArray"},
    {kLogicalClass, kLogicalClass, "com/hollowmere/toolbox/linkforge/HMLogicalArray"},
    {kCharClass, kCharClass, "com/hollowmere/toolbox/linkforge/HMCharArray"},
    {kDoubleClass, kUint64Class, "com/hollowmere/toolbox/linkforge/HMNumericArray"},
};

const char* typedClassPath(int classID) {
  for (const TypedClass& typed : hmArrayClassNames) {
    if (classID >= typed.firstClassID && classID <= typed.lastClassID) return typed.path;
  }
  return JHMBuiltinArrayClassProxy::kClassPath;
}

bool hasClassWord(const OwnedArray& array, int word) {
  return array != nullptr && array->classWord == word;
}

jobject newHolder(JNIEnv* env, jclass cls, jmethodID constructor, OwnedArray array) {
  jobject holder =
      JProxyNewObject(env, cls, constructor, NewJNativePtrProxy(env, array.get()).getRef());
  passToJava(std::move(array));
  return holder;
}

}  // namespace

zuArray* JHMBuiltinArrayProxy::getNativeArray() const {
  JNativePtrProxy handle(getEnv(), nullptr);
  handle.reset(JProxyCallObjectMethod(getEnv(), getRef(), classProxy().getValue));
  return static_cast<zuArray*>(handle.get());
}

NewJHMBuiltinArrayProxy::NewJHMBuiltinArrayProxy(JNIEnv* env, OwnedArray array, bool typed)
    : JHMBuiltinArrayProxy(env, nullptr) {
  if (!typed || array == nullptr) {
    reset(newHolder(env, classProxy().getClass(), classProxy().constructor, std::move(array)));
    return;
  }
  if (hasClassWord(array, kFunctionClass) || hasClassWord(array, kOpaqueClass)) {
    throw JProxyException();
  }
  const JClassRef cls(env, typedClassPath(classOf(array.get())));
  jmethodID constructor =
      JProxyGetMethodID(env, cls.getRef(), "<init>", kFromNativePtrSignature.c_str());
  reset(newHolder(env, cls.getRef(), constructor, std::move(array)));
}

NewJHMFunctionHandleProxy::NewJHMFunctionHandleProxy(JNIEnv* env, OwnedArray array)
    : JHMFunctionHandleProxy(env, nullptr) {
  reset(newHolder(env, classProxy().getClass(), classProxy().constructor, std::move(array)));
}

NewJHMArrayProxy::NewJHMArrayProxy(JNIEnv* env, OwnedArray array) : JHMArrayProxy(env, nullptr) {
  if (hasClassWord(array, kOpaqueClass)) {
    reset(NewJHMJavaObjectRefProxy(env, std::move(array)).detach());
  } else if (hasClassWord(array, kFunctionClass)) {
    reset(NewJHMFunctionHandleProxy(env, std::move(array)).detach());
  } else {
    reset(NewJHMBuiltinArrayProxy(env, std::move(array), true).detach());
  }
}

jobject wrapAsHMArray(JNIEnv* env, const zuArray* array) {
  OwnedArray copy(array != nullptr ? zuCreateSharedDataCopy(array)
                                   : zuCreateDoubleMatrix_730(0, 0, kReal));
  if (copy == nullptr) failOutOfMemory(env);
  return NewJHMArrayProxy(env, withHolderScope(std::move(copy))).detach();
}
