#include "jproxy/JProxyThrow.h"

int raiseJavaException(JNIEnv* env, const char* className, const char* message) noexcept {
  jclass cls = env->FindClass(className != nullptr ? className : java::kRuntimeException);
  if (cls == nullptr) return -1;
  const jint status = env->ThrowNew(cls, message != nullptr ? message : "");
  env->DeleteLocalRef(cls);
  return status == JNI_OK ? 0 : -1;
}

void ensureOutOfMemoryPending(JNIEnv* env) noexcept {
  if (!env->ExceptionCheck()) {
    JProxyThrowNamedException(env, java::kOutOfMemoryError, "Out of native memory");
  }
}
