// New native arrays from Java data.
#pragma once

#include <jni.h>

#include <vector>

#include "arrayaccess/ArrayHeader.h"
#include "jconvert/ArrayInitializer.h"

namespace JConvert {

// What is not given, and class 0, follows from the data. An HMBuiltinArray as the real data is
// copied instead, and only then can the result be null: when the library makes no copy.
OwnedArray toNative(JNIEnv* env, jobject value);
OwnedArray toNative(JNIEnv* env, jobject realData, jobject imagData, int classID, int complexity);
OwnedArray toNative(JNIEnv* env, jintArray dims, jobject realData, jobject imagData, int classID,
                    int complexity);
OwnedArray createSpecifiedNativeArray(JNIEnv* env, const JHMArrayPropertySpecifier* spec,
                                      const JHMArrayInitializer& init);
OwnedArray createNativeArray(JNIEnv* env, const JHMArrayInitializer& init);

// Zeroed, and never null. No dimensions give 0-by-0, one gives a row, and class 0 gives double.
OwnedArray createArrayFromJavaDims(JNIEnv* env, jintArray dims, int classID, int complexity);
OwnedArray createArrayFromSpecifier(JNIEnv* env, const JHMArrayPropertySpecifier& spec);
OwnedArray createArray(JNIEnv* env, const std::vector<unsigned>& dims, const IndexMap& order,
                       int classID, int complexity);

}  // namespace JConvert
