// From one-based subscripts to zero-based indices and struct slots, and back.

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "jproxy/JStringProxy.h"
#include "natives/ArgumentChecks.h"
#include "natives/Subscripts.h"

namespace {

constexpr char kNullIndexArrayMessage[] = "null index array";

// Raises an exception for the null array, so callers can use the result without a test of their
// own.
const zuArray* indexedArrayOf(JNIEnv* env, jobject handle) {
  const zuArray* array = arrayOf(env, handle);
  if (array == nullptr) failIndexOutOfBounds(env, kEmptyArrayMessage);
  return array;
}

unsigned fieldNumberOf(JNIEnv* env, const zuArray* array, jstring field) {
  // The temporary JStringProxy lives until the end of this statement, which keeps the characters
  // valid during the lookup.
  const int number = zuGetFieldNumber(array, JStringProxy(env, field).utfChars());
  if (number < 0) fail(env, java::kIllegalArgumentException, "Illegal or non-existent field name");
  return static_cast<unsigned>(number);
}

// The field varies fastest. The subscripts are one-based and checked, the field is zero-based.
template <class Subscript>
jint slotOf(JNIEnv* env, const zuArray* array, unsigned field, const Subscript* subs) {
  // With 2 fields and dimensions 2 by 3, field 1 at subscripts (2, 3) is element 1 * 1 + 2 * 2 =
  // 5, and its slot is 1 + 2 * 5 = 11.
  const DimensionWalker walker(dimensionsOf(array), TDimensionNestingOrder());
  const std::uint64_t element = linearIndexFromSubscripts(walker, subs, TSubscriptToC());
  // element has 64 bits, so the product is formed in 64 bits before toJavaInt narrows it.
  return toJavaInt(env, field + fieldCountOf(array) * element);
}

void listSparseSubscripts(const zuArray* array, jint dim, jint* first, jint* last) {
  if (dim == 0) {
    // Dimension 0 is the row, which is stored for each entry. The row is widened before 1 is
    // added, since 4294967295 + 1 would be 0 in 32 bits. A row too large for a jint throws
    // bad_numeric_cast, which zuGetIndexArray catches.
    std::transform(array->ir, array->ir + (last - first), first,
                   [](unsigned row) { return boost::numeric_cast<jint>(std::int64_t{row} + 1); });
    return;
  }
  const jint columns = boost::numeric_cast<jint>(array->get_dimensions()[1]);
  for (jint column = 0; column < columns; ++column) {
    // Column c owns the entries from jc[c] up to jc[c + 1], so jc = {0, 2, 2, 3} gives 1, 1, 3 and
    // the empty second column writes nothing. The last entry of jc must not exceed the length of
    // the result.
    std::fill(first + array->jc[column], first + array->jc[column + 1], column + 1);
  }
}

void listDenseSubscripts(const zuArray* array, jint dim, jint* first, jint* last) {
  const TDimensionNestingOrder order;
  const CSubscriptToT oneBased;
  const DimensionWalker walker(array->get_dimensions(), array->dimensionCount, order);
  std::vector<unsigned> subs;
  // The end of the result stops the loop, as the odometer itself starts over. For a 2 by 3 array,
  // dim 0 lists 1, 2, 1, 2, 1, 2 and dim 1 lists 1, 1, 2, 2, 3, 3.
  for (initSubscripts(walker, subs, oneBased); first != last;
       advanceSubscripts(walker, subs, order, oneBased)) {
    *first++ = static_cast<jint>(subs[static_cast<unsigned>(dim)]);
  }
}

}  // namespace

extern "C" {

JNIEXPORT jintArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetIndexArray(
    JNIEnv* env, jclass, jobject handle, jint dim) {
  return guarded(env, nullptr, [&] {
    const zuArray* array = arrayOf(env, handle);
    // dim is zero-based here. Its sign is tested before the cast, which would turn -1 into a huge
    // number. A bad dim gives an empty result and no exception.
    if (array == nullptr || dim < 0 || static_cast<unsigned>(dim) >= array->dimensionCount) {
      return NewJPrimitiveArrayProxy<jint>(env, 0).detach();
    }
    if (array->get_dimensions() == nullptr) fail(env, java::kRuntimeException);
    // Catches the narrowing of the count as well as that of rows and columns inside the list
    // functions.
    try {
      const jint count = boost::numeric_cast<jint>(storedElementCount(array));
      NewJPrimitiveArrayProxy<jint> result(env, count);
      const auto list = isSparse(array) ? listSparseSubscripts : listDenseSubscripts;
      // With nothing stored, neither function runs, so the index arrays are not read.
      if (count != 0) list(array, dim, result.begin(), result.end());
      return result.detach();
    } catch (const boost::numeric::bad_numeric_cast&) {
      fail(env, java::kHMException, "Array index overflow");
    }
  });
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCalcSingleSubscript(
    JNIEnv* env, jclass, jobject handle, jintArray subscripts) {
  // The value that goes with an exception is 0 for null subscripts and -1 for other failures.
  return guarded(env, subscripts == nullptr ? 0 : -1, [&] {
    requireNonNull(env, subscripts, kNullIndexArrayMessage);
    const std::vector<unsigned> dims = dimensionsOf(indexedArrayOf(env, handle));
    JPrimitiveArrayProxy<jint> subs(env, subscripts);
    // Must precede the index calculation, which casts the subscripts to unsigned and checks
    // nothing itself.
    checkSubscripts(env, dims, subs.begin(), subs.end());
    const DimensionWalker walker(dims, TDimensionNestingOrder());
    return toJavaInt(env, linearIndexFromJavaSubscripts(walker, subs, TSubscriptToC()));
  });
}

JNIEXPORT jint JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCalcStructSingleSubscript__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2_3I(
    JNIEnv* env, jclass, jobject handle, jintArray subscripts) {
  return guarded(env, subscripts == nullptr ? 0 : -1, [&] {
    requireNonNull(env, subscripts, kNullIndexArrayMessage);
    const zuArray* array = indexedArrayOf(env, handle);
    JPrimitiveArrayProxy<jint> subs(env, subscripts);
    // Ensures that subs[0] exists and is at least 1, on which the next line relies. For 2 fields
    // and dimensions 1 by 3, {2, 1, 3} means field 1 of element 2, so slot 1 + 2 * 2 = 5.
    checkStructSubscripts(env, fieldCountOf(array), dimensionsOf(array), subs);
    return slotOf(env, array, static_cast<unsigned>(subs[0] - 1), subs.begin() + 1);
  });
}

JNIEXPORT jint JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCalcStructSingleSubscript__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2Ljava_lang_String_2_3I(
    JNIEnv* env, jclass, jobject handle, jstring field, jintArray subscripts) {
  return guarded(env, 0, [&] {
    requireNonNull(env, subscripts, kNullIndexArrayMessage);
    requireNonNull(env, field, kNullFieldNameMessage);
    const zuArray* array = indexedArrayOf(env, handle);
    // Looked up before the subscripts are checked, so an unknown name is what gets reported when
    // both are wrong.
    const unsigned number = fieldNumberOf(env, array, field);
    JPrimitiveArrayProxy<jint> subs(env, subscripts);
    checkSubscripts(env, dimensionsOf(array), subs.begin(), subs.end());
    return slotOf(env, array, number, subs.begin());
  });
}

JNIEXPORT jint JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCalcStructSingleSubscript__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2Ljava_lang_String_2I(
    JNIEnv* env, jclass, jobject handle, jstring field, jint index) {
  return guarded(env, 0, [&] {
    requireNonNull(env, field, kNullFieldNameMessage);
    const zuArray* array = arrayOf(env, handle);
    // The parent class, unlike the other overloads.
    if (array == nullptr) fail(env, java::kIndexOutOfBoundsException, kEmptyArrayMessage);
    // Widened first, as subtracting 1 from the smallest jint would overflow. The cast to unsigned
    // further down relies on this check.
    checkElementIndex(env, std::int64_t{index} - 1, array);
    const unsigned number = fieldNumberOf(env, array, field);
    const DimensionWalker walker(dimensionsOf(array), TDimensionNestingOrder());
    std::vector<unsigned> subs;
    // The subscripts are made one-based because slotOf expects them so. Index 2 of a 1 by 2 struct
    // becomes (1, 2), and field 1 of 2 then lies in slot 1 + 2 * 1 = 3.
    linearIndexToSubscripts(walker, subs, static_cast<unsigned>(index - 1), CSubscriptToT());
    return slotOf(env, array, number, subs.data());
  });
}

}  // extern "C"
