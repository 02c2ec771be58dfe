// Questions about an array. Each has an answer for the null handle too.

#include <algorithm>
#include <vector>

#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "jproxy/JStringProxy.h"
#include "jproxy/ModifiedUtf8.h"
#include "natives/ArgumentChecks.h"

namespace {

// There are three outcomes: the query's answer, ofNullArray if the handle holds a null address,
// and a zero Result if an exception is raised on the way. The query therefore needs no null test.
template <class Result, class Query>
Result ask(JNIEnv* env, jobject handle, Result ofNullArray, Query query) noexcept {
  return guarded(env, Result{}, [&]() -> Result {
    const zuArray* array = arrayOf(env, handle);
    return array == nullptr ? ofNullArray : query(array);
  });
}

// The null array counts 0. toJavaInt runs inside the query, so a count that it rejects is handled
// by guarded like other failures.
template <class Query>
jint askCount(JNIEnv* env, jobject handle, Query query) noexcept {
  return ask(env, handle, jint{0},
             [&](const zuArray* array) { return toJavaInt(env, query(array)); });
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetClassID(
    JNIEnv* env, jclass, jobject handle) {
  // Result is named because it would otherwise be deduced from kDoubleClass. A null array passes
  // for a double one.
  return ask<jint>(env, handle, kDoubleClass, classOf);
}

JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsSparse(
    JNIEnv* env, jclass, jobject handle) {
  return ask(env, handle, false, isSparse);
}

JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsComplex(
    JNIEnv* env, jclass, jobject handle) {
  return ask(env, handle, false, isComplex);
}

JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsEmpty(
    JNIEnv* env, jclass, jobject handle) {
  // A null array is empty, in keeping with its 0 elements and 0 dimensions.
  return ask(env, handle, true, zuIsEmpty);
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetNumberOfDimensions(
    JNIEnv* env, jclass, jobject handle) {
  return askCount(env, handle, [](const zuArray* array) { return array->dimensionCount; });
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetNumberOfElements(
    JNIEnv* env, jclass, jobject handle) {
  return askCount(env, handle, zuGetNumberOfElements);
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetNumberOfNonZeros(
    JNIEnv* env, jclass, jobject handle) {
  // This is the same count that gives zuGetIndexArray the length of its result.
  return askCount(env, handle, storedElementCount);
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetAllocatedNonZeros(
    JNIEnv* env, jclass, jobject handle) {
  return askCount(env, handle, [](const zuArray* array) {
    // For a sparse array this is its capacity, which can exceed the entries in use. A dense array
    // has room for exactly its elements.
    return isSparse(array) ? array->nzmax : zuGetNumberOfElements(array);
  });
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetNumberOfFields(
    JNIEnv* env, jclass, jobject handle) {
  return askCount(env, handle, fieldCountOf);
}

JNIEXPORT jintArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetDimensions(
    JNIEnv* env, jclass, jobject handle) {
  return guarded(env, nullptr, [&] {
    const zuArray* array = arrayOf(env, handle);
    // Null gives an empty Java array and not a null one.
    const auto dims = array == nullptr ? std::vector<unsigned>() : dimensionsOf(array);
    NewJPrimitiveArrayProxy<jint> result(env, toJavaInt(env, dims.size()));
    std::transform(dims.begin(), dims.end(), result.begin(),
                   [&](unsigned extent) { return toJavaInt(env, extent); });
    return result.detach();
  });
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetFieldNumber(
    JNIEnv* env, jclass, jobject handle, jstring name) {
  constexpr int kNoField = -1;
  return guarded(env, kNoField, [&] {
    const zuArray* array = arrayOf(env, handle);
    // The class is tested before the runtime is asked for a field. A null name is answered with -1
    // here, whereas zuCalcStructSingleSubscript raises an exception for it.
    if (array == nullptr || name == nullptr || classOf(array) != kStructClass) return kNoField;
    // Reduces whatever negative number the lookup returns to -1.
    return std::max(zuGetFieldNumber(array, JStringProxy(env, name).utfChars()), int{kNoField});
  });
}

JNIEXPORT jobjectArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetFieldNames(
    JNIEnv* env, jclass, jobject handle) {
  return guarded(env, nullptr, [&] {
    const zuArray* array = arrayOf(env, handle);
    const jint count = array == nullptr ? 0 : toJavaInt(env, fieldCountOf(array));
    // A name may have come from serialised bytes.
    const auto nameAt = [&](jsize i) {
      // The table is read only when a name is wanted. A null array has a count of 0, so there is
      // no index for which it would be dereferenced.
      const char* name = fieldTableOf(array)->names()[i];
      // An unset name becomes a null element, and the names after it keep their positions.
      return name == nullptr ? nullptr : newOutsideText(env, name).detach();
    };
    return NewJObjectArrayProxy<JStringProxy>(env, count).generate(nameAt).detach();
  });
}

}  // extern "C"
