// The one table of Java's eight primitive types.
#pragma once

#include <jni.h>

#include <cstddef>
#include <type_traits>

#include "arrayaccess/ElementConversion.h"

template <class T, class TypedArray>
struct JavaPrimitive {
  using Array = TypedArray;

  const char* letter;
  const char* boxClass;
  const char* valueMethod;  // reads a box
  const char* parseMethod;  // static in the box class; the six number types only
  TypedArray (JNIEnv::*newArray)(jsize);
  T* (JNIEnv::*getElements)(TypedArray, jboolean*);
  void (JNIEnv::*releaseElements)(TypedArray, T*, jint);
  void (JNIEnv::*setRegion)(TypedArray, jsize, jsize, const T*);
  T (JNIEnv::*call)(jobject, jmethodID, ...);
  T (JNIEnv::*callStatic)(jclass, jmethodID, ...);
};

template <class T>
inline constexpr auto kPrimitive = nullptr;

// clang-format off
template <> inline constexpr auto kPrimitive<jboolean> = JavaPrimitive<jboolean, jbooleanArray>{
    "Z", "java/lang/Boolean", "booleanValue", nullptr,
    &JNIEnv::NewBooleanArray, &JNIEnv::GetBooleanArrayElements,
    &JNIEnv::ReleaseBooleanArrayElements, &JNIEnv::SetBooleanArrayRegion,
    &JNIEnv::CallBooleanMethod, &JNIEnv::CallStaticBooleanMethod};
template <> inline constexpr auto kPrimitive<jbyte> = JavaPrimitive<jbyte, jbyteArray>{
    "B", "java/lang/Byte", "byteValue", "parseByte",
    &JNIEnv::NewByteArray, &JNIEnv::GetByteArrayElements,
    &JNIEnv::ReleaseByteArrayElements, &JNIEnv::SetByteArrayRegion,
    &JNIEnv::CallByteMethod, &JNIEnv::CallStaticByteMethod};
template <> inline constexpr auto kPrimitive<jchar> = JavaPrimitive<jchar, jcharArray>{
    "C", "java/lang/Character", "charValue", nullptr,
    &JNIEnv::NewCharArray, &JNIEnv::GetCharArrayElements,
    &JNIEnv::ReleaseCharArrayElements, &JNIEnv::SetCharArrayRegion,
    &JNIEnv::CallCharMethod, &JNIEnv::CallStaticCharMethod};
template <> inline constexpr auto kPrimitive<jdouble> = JavaPrimitive<jdouble, jdoubleArray>{
    "D", "java/lang/Double", "doubleValue", "parseDouble",
    &JNIEnv::NewDoubleArray, &JNIEnv::GetDoubleArrayElements,
    &JNIEnv::ReleaseDoubleArrayElements, &JNIEnv::SetDoubleArrayRegion,
    &JNIEnv::CallDoubleMethod, &JNIEnv::CallStaticDoubleMethod};
template <> inline constexpr auto kPrimitive<jfloat> = JavaPrimitive<jfloat, jfloatArray>{
    "F", "java/lang/Float", "floatValue", "parseFloat",
    &JNIEnv::NewFloatArray, &JNIEnv::GetFloatArrayElements,
    &JNIEnv::ReleaseFloatArrayElements, &JNIEnv::SetFloatArrayRegion,
    &JNIEnv::CallFloatMethod, &JNIEnv::CallStaticFloatMethod};
template <> inline constexpr auto kPrimitive<jint> = JavaPrimitive<jint, jintArray>{
    "I", "java/lang/Integer", "intValue", "parseInt",
    &JNIEnv::NewIntArray, &JNIEnv::GetIntArrayElements,
    &JNIEnv::ReleaseIntArrayElements, &JNIEnv::SetIntArrayRegion,
    &JNIEnv::CallIntMethod, &JNIEnv::CallStaticIntMethod};
template <> inline constexpr auto kPrimitive<jlong> = JavaPrimitive<jlong, jlongArray>{
    "J", "java/lang/Long", "longValue", "parseLong",
    &JNIEnv::NewLongArray, &JNIEnv::GetLongArrayElements,
    &JNIEnv::ReleaseLongArrayElements, &JNIEnv::SetLongArrayRegion,
    &JNIEnv::CallLongMethod, &JNIEnv::CallStaticLongMethod};
template <> inline constexpr auto kPrimitive<jshort> = JavaPrimitive<jshort, jshortArray>{
    "S", "java/lang/Short", "shortValue", "parseShort",
    &JNIEnv::NewShortArray, &JNIEnv::GetShortArrayElements,
    &JNIEnv::ReleaseShortArrayElements, &JNIEnv::SetShortArrayRegion,
    &JNIEnv::CallShortMethod, &JNIEnv::CallStaticShortMethod};
// clang-format on

template <class T>
using JavaArrayOf = typename std::decay_t<decltype(kPrimitive<T>)>::Array;

// The destination to name when an element is converted to the Java type J.
template <class J>
using JavaElement = std::conditional_t<std::is_same_v<J, jboolean>, JavaBoolean, J>;

template <class J, class From>
J toJava(From value) {
  return convertElement<JavaElement<J>>(value);
}

template <class T>
struct JPrimitiveArrayTraits {
  static JavaArrayOf<T> newArray(JNIEnv* env, jsize n) { return (env->*kPrimitive<T>.newArray)(n); }
  static T* getArrayElements(JNIEnv* env, JavaArrayOf<T> array) {
    return (env->*kPrimitive<T>.getElements)(array, nullptr);
  }
  // Always with mode 0: copy back and free.
  static void releaseArrayElements(JNIEnv* env, JavaArrayOf<T> array, T* elements) {
    (env->*kPrimitive<T>.releaseElements)(array, elements, 0);
  }
  static void setArrayRegion(JNIEnv* env, JavaArrayOf<T> array, jsize start, jsize n,
                             const T* source) {
    (env->*kPrimitive<T>.setRegion)(array, start, n, source);
  }
};

// Calls test(T{}) for each of the types in turn, until one call returns true.
template <class... T, class Test>
bool anyPrimitive(Test test) {
  return (test(T{}) || ...);
}
