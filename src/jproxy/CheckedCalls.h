// The JNI calls that can fail. A failure leaves a Java exception pending and throws the marker that
// names the step; success costs the call and one test.
#pragma once

#include <jni.h>

#include <cstdint>
#include <type_traits>

#include "jproxy/JProxyThrow.h"

// Exactly that class, not a subclass. The exception stays pending.
bool JProxyIsPendingExceptionOfClass(JNIEnv* env, const char* className) noexcept;

// Null for a null or collected object.
jobject JProxyNewLocalRef(JNIEnv* env, jobject object);
jobject JProxyNewGlobalRef(JNIEnv* env, jobject object);
jweak JProxyNewWeakGlobalRef(JNIEnv* env, jobject object);
void JProxyDeleteWeakGlobalRef(JNIEnv* env, jweak reference) noexcept;

// Makes room for `count` local references beyond the handful that every native method has.
// Ask for all that will be alive together: -Xcheck:jni does not add requests up.
void JProxyEnsureLocalCapacity(JNIEnv* env, std::int64_t count);

jmethodID JProxyGetMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature);
jmethodID JProxyGetStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature);
jfieldID JProxyGetFieldID(JNIEnv* env, jclass cls, const char* name, const char* signature);

jstring JProxyNewStringUTF(JNIEnv* env, const char* modifiedUtf8);
jstring JProxyNewString(JNIEnv* env, const jchar* units, jsize length);
const char* JProxyGetStringUTFChars(JNIEnv* env, jstring string);
const jchar* JProxyGetStringChars(JNIEnv* env, jstring string);

jobjectArray JProxyNewObjectArray(JNIEnv* env, jsize length, jclass elementClass);
jobject JProxyGetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index);
void JProxySetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index, jobject value);

// The length of a new Java array or string; one that no JVM can make raises OutOfMemoryError.
jsize toJavaLength(JNIEnv* env, std::int64_t length);

// Also throws JOutOfMemoryException when the constructor threw.
template <class... Arguments>
jobject JProxyNewObject(JNIEnv* env, jclass cls, jmethodID constructor, Arguments... arguments) {
  jobject object = env->NewObject(cls, constructor, arguments...);
  if (object == nullptr) failOutOfMemory(env);
  return object;
}

// One of JNIEnv's Call...Method functions, checked. A null receiver raises NullPointerException.
template <auto kCall>
struct CheckedCall {
  template <class Receiver, class... Arguments>
  auto operator()(JNIEnv* env, Receiver receiver, jmethodID method, Arguments... arguments) const {
    requireNonNull(env, receiver, "A required object is null");
    if constexpr (std::is_void_v<decltype((env->*kCall)(receiver, method))>) {
      (env->*kCall)(receiver, method, arguments...);
      unwindIfPending(env);
    } else {
      const auto result = (env->*kCall)(receiver, method, arguments...);
      unwindIfPending(env);
      return result;
    }
  }
};

inline constexpr CheckedCall<&JNIEnv::CallObjectMethod> JProxyCallObjectMethod;
inline constexpr CheckedCall<&JNIEnv::CallBooleanMethod> JProxyCallBooleanMethod;
inline constexpr CheckedCall<&JNIEnv::CallByteMethod> JProxyCallByteMethod;
inline constexpr CheckedCall<&JNIEnv::CallDoubleMethod> JProxyCallDoubleMethod;
inline constexpr CheckedCall<&JNIEnv::CallFloatMethod> JProxyCallFloatMethod;
inline constexpr CheckedCall<&JNIEnv::CallIntMethod> JProxyCallIntMethod;
inline constexpr CheckedCall<&JNIEnv::CallLongMethod> JProxyCallLongMethod;
inline constexpr CheckedCall<&JNIEnv::CallShortMethod> JProxyCallShortMethod;
inline constexpr CheckedCall<&JNIEnv::CallVoidMethod> JProxyCallVoidMethod;

inline constexpr CheckedCall<&JNIEnv::CallStaticObjectMethod> JProxyCallStaticObjectMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticBooleanMethod> JProxyCallStaticBooleanMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticByteMethod> JProxyCallStaticByteMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticDoubleMethod> JProxyCallStaticDoubleMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticFloatMethod> JProxyCallStaticFloatMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticIntMethod> JProxyCallStaticIntMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticLongMethod> JProxyCallStaticLongMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticShortMethod> JProxyCallStaticShortMethod;
inline constexpr CheckedCall<&JNIEnv::CallStaticVoidMethod> JProxyCallStaticVoidMethod;
