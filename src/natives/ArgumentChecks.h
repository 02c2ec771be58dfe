// The checks that the array natives share.
#pragma once

#include <jni.h>

#include <cstdint>

#include "arrayaccess/ArrayHeader.h"
#include "jconvert/DataChecks.h"
#include "natives/Boundary.h"
#include "natives/Handles.h"

inline constexpr char kNullArrayMessage[] = "NULL array pointer";
inline constexpr char kNullFieldNameMessage[] = "null field name";

[[noreturn]] void failIndexOutOfBounds(JNIEnv* env, const char* message = "Index out of bounds");
[[noreturn]] void failToAllocateArray(JNIEnv* env);

// Indices are zero-based, and wide enough to have been computed without wrapping.
inline void checkElementIndex(JNIEnv* env, std::int64_t index, const zuArray* array) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= zuGetNumberOfElements(array)) {
    failIndexOutOfBounds(env);
  }
}
// Only for a struct or object array.
void checkStructSlotIndex(JNIEnv* env, std::int64_t index, const zuArray* array);

jint toJavaInt(JNIEnv* env, std::uint64_t value);

inline OwnedArray requireCreated(JNIEnv* env, OwnedArray array) {
  if (array == nullptr) failToAllocateArray(env);
  return array;
}

// The whole of a native that reads one part of an array, which may be the null one, into an object.
template <auto kConvert>
auto readPart(JNIEnv* env, jobject handle, bool real) noexcept {
  return guarded(env, nullptr, [&] {
    zuArray* array = arrayOf(env, handle);
    checkImaginaryAccess(env, array, real);
    return kConvert(env, array, real);
  });
}
