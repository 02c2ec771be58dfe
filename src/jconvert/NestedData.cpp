/*
 * Turns one part of an array into nested Java arrays, picking the element type at run time from
 * the array's class.
 */
#include "jconvert/NestedData.h"

namespace JConvert {

jobject toJavaArray(JNIEnv* env, zuArray* array, bool real) {
  if (array == nullptr) return NewJObjectArrayProxy<JPrimitiveArrayProxy<jdouble>>(env, 0).detach();
  return visitClass(
      classOf(array),
      [&](auto element) {
        return toNaturalJavaArray<typename decltype(element)::type>(env, array, real);
      },
      [&]() -> jobject { refuseNaturalType(env); });
}

}  // namespace JConvert
