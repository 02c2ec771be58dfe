#include "jconvert/ElementObjects.h"

#include "jconvert/DataChecks.h"
#include "jconvert/Leaves.h"

namespace JConvert {
namespace {

template <class T>
jobject getTypedObjectAt(JNIEnv* env, const zuArray* array, unsigned position, bool real) {
  const T element = requireData<T>(env, array, real)[position];
  if constexpr (kIsHandle<T>) {
    return wrapAsHMArray(env, element);
  } else {
    return newBoxedScalar(env, element);
  }
}

}  // namespace

jobject getObjectAt(JNIEnv* env, const zuArray* array, unsigned position, bool real) {
  return visitClass(
      classOf(array),
      [&](auto element) {
        return getTypedObjectAt<typename decltype(element)::type>(env, array, position, real);
      },
      [&]() -> jobject {
        fail(env, java::kRuntimeException, "could not convert from array class type");
      });
}

jobject newBoxedZero(JNIEnv* env, int classID) {
  if (classID == kLogicalClass) return newBoxedScalar(env, false);
  return visitNumericClass(
      classID,
      [&](auto element) { return newBoxedScalar(env, typename decltype(element)::type{}); },
      [&]() -> jobject {
        fail(env, java::kIllegalArgumentException,
             "The numeric value specified can not be converted to the required type.");
      });
}

}  // namespace JConvert
