// One part of an array as nested Java arrays. Each function returns a local reference.
#pragma once

#include <jni.h>

#include "jconvert/DataChecks.h"
#include "jconvert/NestedBuilders.h"
#include "jconvert/NestingLimit.h"

namespace JConvert {

template <class J, class T>
[[nodiscard]] jobject toTypedJavaArray(JNIEnv* env, zuArray* array, bool real) {
  T* data = requireData<T>(env, array, real);
  if (isSparse(array)) return newNestedJavaArrayFromSparse<J>(env, SparseDataView<T>(array), real);
  const RootArrayView<T> view(data, dimensionsOf(array), TDimensionNestingOrder());
  checkNesting(env, javaLevels<J>(view.levels()));
  JProxyEnsureLocalCapacity(env, view.levels());
  return newNestedJavaArray<J, T>(env, view);
}

// Of a numeric array, converted to J. The null array gives an empty row.
template <class J>
[[nodiscard]] jobject toJavaArrayAs(JNIEnv* env, zuArray* array, bool real) {
  if (array == nullptr) return newEmptyJavaArray<J>(env);
  return visitNumericClass(
      classOf(array),
      [&](auto element) {
        return toTypedJavaArray<J, typename decltype(element)::type>(env, array, real);
      },
      [&]() -> jobject {
        fail(env, java::kRuntimeException, "could not convert from non-primitive array type");
      });
}

template <class T>
[[nodiscard]] jobject toNaturalJavaArray(JNIEnv* env, zuArray* array, bool real) {
  return toTypedJavaArray<JavaMirror<T>, T>(env, array, real);
}

// In the class's own Java type. The null array gives an empty double[][].
[[nodiscard]] jobject toJavaArray(JNIEnv* env, zuArray* array, bool real);

}  // namespace JConvert
