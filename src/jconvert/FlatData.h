// The stored elements of one part of an array, in storage order, as one flat Java object.
#pragma once

#include <jni.h>

#include "jconvert/DataChecks.h"
#include "jconvert/Leaves.h"

namespace JConvert {

template <class J, class T>
[[nodiscard]] auto getTypedData(JNIEnv* env, const zuArray* array, bool real) {
  const T* data = requireData<T>(env, array, real);
  return newJavaArrayFromRange<J>(env, data, data + storedElementCount(array));
}

// As a J[], or for java::String as one String. The null array gives an empty one.
template <class J>
[[nodiscard]] JavaRow<J> getDataAs(JNIEnv* env, const zuArray* array, bool real) {
  if (array == nullptr) return newEmptyJavaArray<J>(env);
  return visitValueClass(
      classOf(array),
      [&](auto element) {
        return getTypedData<J, typename decltype(element)::type>(env, array, real);
      },
      [&]() -> JavaRow<J> {
        fail(env, java::kUnsupportedOperationException,
             "getData is not supported for TARNEX arrays of this type.");
      });
}

// As an array of the class's own Java type. The null array gives null.
[[nodiscard]] inline jobject getData(JNIEnv* env, const zuArray* array, bool real) {
  if (array == nullptr) return nullptr;
  return visitClass(
      classOf(array),
      [&](auto element) {
        using T = typename decltype(element)::type;
        return getTypedData<JavaMirror<T>, T>(env, array, real);
      },
      [&]() -> jobject { refuseNaturalType(env); });
}

}  // namespace JConvert
