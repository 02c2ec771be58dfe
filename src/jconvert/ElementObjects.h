// Single elements as Java objects. Each function returns a local reference.
#pragma once

#include <jni.h>

#include "zu.h"

namespace JConvert {

// A box, or an HMArray over a copy. The caller has checked the position in the stored data.
[[nodiscard]] jobject getObjectAt(JNIEnv* env, const zuArray* array, unsigned position, bool real);

// What a sparse array holds where it stores nothing.
[[nodiscard]] jobject newBoxedZero(JNIEnv* env, int classID);

}  // namespace JConvert
