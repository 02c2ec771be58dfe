#include "natives/ArgumentChecks.h"

#include <boost/numeric/conversion/cast.hpp>

void failIndexOutOfBounds(JNIEnv* env, const char* message) {
  fail<JArrayIndexOutOfBoundsException>(env, java::kArrayIndexOutOfBoundsException, message);
}

void failToAllocateArray(JNIEnv* env) {
  fail(env, java::kRuntimeException, "Unable to allocate native array");
}

void checkStructSlotIndex(JNIEnv* env, std::int64_t index, const zuArray* array) {
  const zuFieldTable* fields = fieldTableOf(array);
  if (index < 0 || fields == nullptr || fields->count == 0) failIndexOutOfBounds(env);
  checkElementIndex(env, index / fields->count, array);
}

jint toJavaInt(JNIEnv* env, std::uint64_t value) {
  try {
    return boost::numeric_cast<jint>(value);
  } catch (const boost::numeric::bad_numeric_cast&) {
    fail<JIndexOutOfBoundsException>(env, java::kIndexOutOfBoundsException,
                                     "TARNEX index too big to convert to Java int");
  }
}
