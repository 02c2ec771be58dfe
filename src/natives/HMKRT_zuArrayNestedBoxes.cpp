// An array as nested Java arrays of boxes.

#include "jconvert/NestedData.h"
#include "natives/ArgumentChecks.h"

using JConvert::toJavaArrayAs;

extern "C" {

// clang-format off
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToBooleanObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Boolean>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToByteObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Byte>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToCharacterObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Character>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToShortObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Short>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToIntegerObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Integer>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToLongObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Long>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToFloatObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Float>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToDoubleObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<java::Double>>(env, p, real); }
// clang-format on

}  // extern "C"
