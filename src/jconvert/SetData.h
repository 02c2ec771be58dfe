#pragma once

#include <jni.h>

#include "zu.h"

namespace JConvert {

// Overwrites the first stored elements of one part with flat Java data, as many as both sides have.
// Data of the wrong type is refused before anything is written. Null data throws
// JNullPointerException with no Java exception pending.
void setData(JNIEnv* env, zuArray* array, jobject data, bool real);

}  // namespace JConvert
