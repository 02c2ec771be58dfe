// Checks that an array has the data that is about to be read or written.
#pragma once

#include <jni.h>

#include "arrayaccess/ArrayHeader.h"
#include "jproxy/JProxyThrow.h"

inline constexpr char kNoDataMessage[] = "zuArray data is NULL";

// The real part of any array passes, even of the null one.
inline void checkImaginaryAccess(JNIEnv* env, const zuArray* array, bool real) {
  if (real || (array != nullptr && isComplex(array))) return;
  fail<JIllegalArgumentException>(env, java::kIllegalArgumentException,
                                  "Can not get imaginary part of real array");
}

// Null only when the array stores no elements.
template <class T>
T* requireData(JNIEnv* env, const zuArray* array, bool real) {
  T* data = elementData<T>(array, real);
  if (data == nullptr && storedElementCount(array) != 0) {
    fail<JNullPointerException>(env, java::kNullPointerException, kNoDataMessage);
  }
  return data;
}
