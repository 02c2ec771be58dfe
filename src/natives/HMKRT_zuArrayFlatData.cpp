// All stored elements at once, in storage order.

#include "jconvert/FlatData.h"
#include "jconvert/SetData.h"
#include "natives/ArgumentChecks.h"

using JConvert::getData;
using JConvert::getDataAs;

extern "C" {

JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetData(
    JNIEnv* env, jclass, jobject handle, jobject data, jboolean real) {
  guarded(env, [&] {
    zuArray* array = arrayOf(env, handle);
    checkImaginaryAccess(env, array, real);
    requireNonNull(env, array, kNullArrayMessage);
    try {
      JConvert::setData(env, array, data, real);
    } catch (const JNullPointerException&) {
      // Null data is refused quietly, and a void method has no result to tell that by.
      unwindIfPending(env);
      fail(env, java::kNullPointerException, "data is null");
    }
  });
}

// clang-format off
JNIEXPORT jbooleanArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetBooleanData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jboolean>>(env, p, real); }
JNIEXPORT jbyteArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetByteData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jbyte>>(env, p, real); }
JNIEXPORT jcharArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetCharData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jchar>>(env, p, real); }
JNIEXPORT jshortArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetShortData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jshort>>(env, p, real); }
JNIEXPORT jintArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetIntData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jint>>(env, p, real); }
JNIEXPORT jlongArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetLongData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jlong>>(env, p, real); }
JNIEXPORT jfloatArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetFloatData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jfloat>>(env, p, real); }
JNIEXPORT jdoubleArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetDoubleData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<jdouble>>(env, p, real); }
JNIEXPORT jstring JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetStringData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getDataAs<java::String>>(env, p, real); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetData(JNIEnv* env, jclass, jobject p, jboolean real) { return readPart<getData>(env, p, real); }
// clang-format on

}  // extern "C"
