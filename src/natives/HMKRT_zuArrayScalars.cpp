// A Java scalar as a 1-by-1 array.

#include <utility>

#include "arrayaccess/ClassDispatch.h"
#include "arrayaccess/ElementConversion.h"
#include "natives/ArgumentChecks.h"

namespace {

// Straight to the element type, not through its Java mirror: 256.0 is true here.
template <class T>
jobject scalarToNativeArray(JNIEnv* env, T re, T im, jint classID, jint complexity) noexcept {
  return guarded(env, nullptr, [&] {
    OwnedArray array =
        requireCreated(env, OwnedArray(zuCreateNumericMatrix_730(1, 1, classID, complexity)));
    checkImaginaryAccess(env, array.get(), complexity != kComplex);
    const auto store = [&](auto element) {
      using E = typename decltype(element)::type;
      *requireData<E>(env, array.get(), true) = convertElement<E>(re);
      if (complexity == kComplex) *requireData<E>(env, array.get(), false) = convertElement<E>(im);
    };
    visitValueClass(classID, store, [] {});
    return handToJava(env, std::move(array));
  });
}

}  // namespace

extern "C" {

// clang-format off
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__DDII(JNIEnv* env, jclass, jdouble re, jdouble im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__FFII(JNIEnv* env, jclass, jfloat re, jfloat im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__JJII(JNIEnv* env, jclass, jlong re, jlong im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__IIII(JNIEnv* env, jclass, jint re, jint im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__SSII(JNIEnv* env, jclass, jshort re, jshort im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__BBII(JNIEnv* env, jclass, jbyte re, jbyte im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__ZZII(JNIEnv* env, jclass, jboolean re, jboolean im, jint classID, jint complexity) { return scalarToNativeArray(env, re, im, classID, complexity); }
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuScalar2zuArray__CI(JNIEnv* env, jclass, jchar c, jint classID) { return scalarToNativeArray(env, c, jchar{0}, classID, kReal); }
// clang-format on

}  // extern "C"
