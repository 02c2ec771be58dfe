// Making a Java exception pending.
#pragma once

#include <jni.h>

#include "jproxy/JProxyException.h"

namespace java {

inline constexpr char kArrayIndexOutOfBoundsException[] =
    "java/lang/ArrayIndexOutOfBoundsException";
inline constexpr char kArrayStoreException[] = "java/lang/ArrayStoreException";
inline constexpr char kHMException[] = "com/hollowmere/toolbox/linkforge/HMException";
inline constexpr char kIllegalArgumentException[] = "java/lang/IllegalArgumentException";
inline constexpr char kIllegalStateException[] = "java/lang/IllegalStateException";
inline constexpr char kIndexOutOfBoundsException[] = "java/lang/IndexOutOfBoundsException";
inline constexpr char kNegativeArraySizeException[] = "java/lang/NegativeArraySizeException";
inline constexpr char kNullPointerException[] = "java/lang/NullPointerException";
inline constexpr char kNumberFormatException[] = "java/lang/NumberFormatException";
inline constexpr char kOutOfMemoryError[] = "java/lang/OutOfMemoryError";
inline constexpr char kRuntimeException[] = "java/lang/RuntimeException";
inline constexpr char kUnsupportedOperationException[] = "java/lang/UnsupportedOperationException";

}  // namespace java

inline constexpr char kDefaultMessage[] = "Raised from C++ code using JProxyThrowNamedException";

// 0 when it was raised, else -1 with the JVM's own error pending. A null class is
// RuntimeException, a null message the empty one. Messages are modified UTF-8.
int raiseJavaException(JNIEnv* env, const char* className, const char* message) noexcept;

inline void JProxyThrowNamedException(JNIEnv* env, const char* className,
                                      const char* message = kDefaultMessage) noexcept {
  raiseJavaException(env, className, message);
}

inline jint JProxyThrow(JNIEnv* env, jthrowable throwable) noexcept {
  return env->Throw(throwable);
}

// Raises OutOfMemoryError unless something is pending. A JVM may refuse a pin or a reference
// without raising anything, and the native's neutral result would then pass for an answer.
void ensureOutOfMemoryPending(JNIEnv* env) noexcept;

// Both steps of a failure: the Java exception, then the marker.
template <class Marker = JProxyException>
[[noreturn]] void fail(JNIEnv* env, const char* className, const char* message = kDefaultMessage) {
  JProxyThrowNamedException(env, className, message);
  throw Marker();
}

template <class Marker = JOutOfMemoryException>
[[noreturn]] void failOutOfMemory(JNIEnv* env) {
  ensureOutOfMemoryPending(env);
  throw Marker();
}

inline void requireNonNull(JNIEnv* env, const void* pointer, const char* message) {
  if (pointer == nullptr) fail<JNullPointerException>(env, java::kNullPointerException, message);
}

inline void unwindIfPending(JNIEnv* env) {
  if (env->ExceptionCheck()) throw JProxyException();
}

// Places for a breakpoint. They do nothing: a library must not abort or print in its host.
inline void JProxyAssert(bool /*condition*/, const char* /*message*/) {}
inline void debugCheck(bool /*condition*/, const char* /*expression*/, const char* /*file*/,
                       int /*line*/) {}
