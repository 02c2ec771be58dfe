// Class IDs, element sizes and the array library's numbers. None of these can fail.

#include "arrayaccess/ClassDispatch.h"
#include "natives/Boundary.h"
#include "zu.h"

namespace {

// What callers have always been told, whatever the word size of this build.
constexpr jint kHandleSize = 4;

jint elementSizeOfClass(int classID) {
  const bool hasHandleSize = classID == kCellClass || classID == kStructClass ||
                             classID == kOpaqueClass || classID == kObjectClass;
  return visitValueClass(
      classID, [](auto element) { return jint{sizeof(typename decltype(element)::type)}; },
      [&] { return hasHandleSize ? kHandleSize : 0; });
}

}  // namespace

extern "C" {

// clang-format off
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetUnknownClassID(JNIEnv*, jclass) { return kUnknownClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetCellClassID(JNIEnv*, jclass) { return kCellClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetStructClassID(JNIEnv*, jclass) { return kStructClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetLogicalClassID(JNIEnv*, jclass) { return kLogicalClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetCharClassID(JNIEnv*, jclass) { return kCharClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetDoubleClassID(JNIEnv*, jclass) { return kDoubleClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetSingleClassID(JNIEnv*, jclass) { return kSingleClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetInt8ClassID(JNIEnv*, jclass) { return kInt8Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetUint8ClassID(JNIEnv*, jclass) { return kUint8Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetInt16ClassID(JNIEnv*, jclass) { return kInt16Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetUint16ClassID(JNIEnv*, jclass) { return kUint16Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetInt32ClassID(JNIEnv*, jclass) { return kInt32Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetUint32ClassID(JNIEnv*, jclass) { return kUint32Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetInt64ClassID(JNIEnv*, jclass) { return kInt64Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetUint64ClassID(JNIEnv*, jclass) { return kUint64Class; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetFunctionClassID(JNIEnv*, jclass) { return kFunctionClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetOpaqueClassID(JNIEnv*, jclass) { return kOpaqueClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetObjectClassID(JNIEnv*, jclass) { return kObjectClass; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetRealID(JNIEnv*, jclass) { return kReal; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetComplexID(JNIEnv*, jclass) { return kComplex; }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetElementSize(JNIEnv*, jclass, jint classID) { return elementSizeOfClass(classID); }

JNIEXPORT jdouble JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetEps(JNIEnv*, jclass) { return zuGetEps(); }
JNIEXPORT jdouble JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetInf(JNIEnv*, jclass) { return zuGetInf(); }
JNIEXPORT jdouble JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetNaN(JNIEnv*, jclass) { return zuGetNaN(); }
JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsFinite(JNIEnv*, jclass, jdouble x) { return zuIsFinite(x); }
JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsInf(JNIEnv*, jclass, jdouble x) { return zuIsInf(x); }
JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsNaN(JNIEnv*, jclass, jdouble x) { return zuIsNaN(x); }
// clang-format on

}  // extern "C"
