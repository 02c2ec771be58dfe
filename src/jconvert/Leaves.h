// One native element, or one range of them, as one Java object. Each function returns a local
// reference for the caller. A range is a pair of pointers, strided iterators or sparse iterators.
#pragma once

#include <jni.h>

#include <type_traits>

#include "jconvert/JavaMirror.h"
#include "jproxy/BoxProxies.h"
#include "jproxy/JHMArrayProxy.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "jproxy/JStringProxy.h"

namespace JConvert {

template <class T, class Primitive = JavaMirror<T>>
[[nodiscard]] jobject newBoxedScalar(JNIEnv* env, T value) {
  return NewJBoxProxy<Primitive>(env, toJava<Primitive>(value)).detach();
}

template <class Iterator>
[[nodiscard]] jstring newJavaStringFromRange(JNIEnv* env, Iterator first, Iterator last) {
  return NewJStringProxy(env, first, last).detach();
}

// A J[], where J is a primitive, a java::Box or java::HMArray; for java::String, one String.
template <class J, class Iterator>
[[nodiscard]] auto newJavaArrayFromRange(JNIEnv* env, Iterator first, Iterator last) {
  if constexpr (std::is_arithmetic_v<J>) {
    return NewJPrimitiveArrayProxy<J>(env, first, last).detach();
  } else if constexpr (std::is_same_v<J, java::String>) {
    return newJavaStringFromRange(env, first, last);
  } else {
    const jsize length = toJavaLength(env, last - first);
    const auto next = [&] {
      const auto value = *first;
      ++first;
      return value;
    };
    if constexpr (std::is_same_v<J, java::HMArray>) {
      return NewJObjectArrayProxy<JHMArrayProxy>(env, length)
          .generate([&](jsize) { return wrapAsHMArray(env, next()); })
          .detach();
    } else {
      using Primitive = typename J::Primitive;
      return NewJObjectArrayProxy<JObjectProxy>(env, J::kClassPath, length)
          .generate(
              [&](jsize) { return newBoxedScalar<ElementOf<Iterator>, Primitive>(env, next()); })
          .detach();
    }
  }
}

// The result for the null array.
template <class J>
[[nodiscard]] auto newEmptyJavaArray(JNIEnv* env) {
  const char* none = "";
  return newJavaArrayFromRange<J>(env, none, none);
}

// What newJavaArrayFromRange<J> returns.
template <class J>
using JavaRow = decltype(newEmptyJavaArray<J>(nullptr));

// For the conversions that follow the array's class, when that has no Java type.
[[noreturn]] inline void refuseNaturalType(JNIEnv* env) {
  fail(env, java::kUnsupportedOperationException,
       "Can not convert the given TARNEX array type to a Java type.");
}

}  // namespace JConvert
