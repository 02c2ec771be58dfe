// An array as nested Java arrays of primitives, or of its own Java type.

#include "jconvert/NestedData.h"
#include "natives/ArgumentChecks.h"

using JConvert::toJavaArray;
using JConvert::toJavaArrayAs;

extern "C" {

// clang-format off
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToBooleanArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jboolean>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToByteArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jbyte>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToCharArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jchar>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToShortArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jshort>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToIntArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jint>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToLongArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jlong>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToFloatArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jfloat>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToDoubleArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArrayAs<jdouble>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArray2ObjectArray(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<toJavaArray>(env, p, real); }
// clang-format on

}  // extern "C"
