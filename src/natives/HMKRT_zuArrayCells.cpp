// The elements of cell arrays and the field slots of struct arrays.

#include <utility>

#include "jconvert/JConvert.h"
#include "jproxy/JHMArrayProxy.h"
#include "natives/ArgumentChecks.h"

namespace {

bool holdsHandleTable(const zuArray* array) {
  const int classID = classOf(array);
  return !isSparse(array) && (classID == kCellClass || classID == kStructClass ||
                              classID == kFunctionClass || classID == kObjectClass);
}

// The array's table of handles, of which `index` is known to be an entry.
zuArray* const* checkedTable(JNIEnv* env, const zuArray* array, jint index) {
  requireNonNull(env, array, kNullArrayMessage);
  if (!holdsHandleTable(array)) {
    fail(env, java::kIllegalArgumentException, "The array has no cells or fields");
  }
  const bool hasSlots = array->classWord == kStructClass || array->classWord == kObjectClass;
  (hasSlots ? checkStructSlotIndex : checkElementIndex)(env, index, array);
  return requireData<zuArray*>(env, array, true);
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetCell(
    JNIEnv* env, jclass, jobject handle, jint index) {
  return guarded(env, nullptr, [&] {
    return wrapAsHMArray(env, checkedTable(env, arrayOf(env, handle), index)[index]);
  });
}

JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetCell(
    JNIEnv* env, jclass, jobject handle, jint index, jobject value) {
  guarded(env, [&] {
    zuArray* array = arrayOf(env, handle);
    zuArray* const* table = checkedTable(env, array, index);
    OwnedArray element = JConvert::toNative(env, value, nullptr, kUnknownClass, kReal);
    if (element == nullptr) fail<JOutOfMemoryException>(env, java::kOutOfMemoryError);
    const OwnedArray replaced(table[index]);
    zuSetCell_730(array, static_cast<unsigned>(index),
                  withHolderScope(std::move(element)).release());
  });
}

}  // extern "C"
