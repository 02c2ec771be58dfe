// Owning a native array, and reading its header.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "zu.h"

struct DestroyArray {
  void operator()(zuArray* array) const noexcept { zuDestroyArray(array); }
};
using OwnedArray = std::unique_ptr<zuArray, DestroyArray>;

// From now on the array outlives the call and its holder destroys it. Null passes through.
inline OwnedArray withHolderScope(OwnedArray array) {
  constexpr int kHolderScope = 0;
  if (array != nullptr) zuSetArrayScope(array.get(), kHolderScope);
  return array;
}

inline int classOf(const zuArray* array) {
  return array->classWord <= kFunctionClass ? array->classWord : array->_get_class_id_non_trivial();
}

inline bool isSparse(const zuArray* array) { return (array->flags & kSparseFlag) != 0; }

// Takes both: the flag may be set without data, and a struct keeps its field table in the slot.
inline bool isComplex(const zuArray* array) {
  return (array->flags & kComplexFlag) != 0 && array->imagData != nullptr;
}

inline std::vector<unsigned> dimensionsOf(const zuArray* array) {
  const unsigned* dims = array->get_dimensions();
  if (dims == nullptr) return {};
  return {dims, dims + array->dimensionCount};
}

// Only for a struct or object array; null when it has no fields.
inline const zuFieldTable* fieldTableOf(const zuArray* array) {
  return static_cast<const zuFieldTable*>(array->imagData);
}

// 0 for every class but struct.
inline unsigned fieldCountOf(const zuArray* array) {
  const bool hasFields = classOf(array) == kStructClass && fieldTableOf(array) != nullptr;
  return hasFields ? fieldTableOf(array)->count : 0;
}

// The elements that have storage: all of a dense array, the stored ones of a sparse one.
inline unsigned storedElementCount(const zuArray* array) {
  if (zuIsEmpty(array)) return 0;
  if (!isSparse(array)) return static_cast<unsigned>(zuGetNumberOfElements(array));
  return array->jc == nullptr ? 0 : array->jc[zuGetN(array)];
}

// Null, or a block with room for storedElementCount elements.
template <class T>
T* elementData(const zuArray* array, bool real) {
  if (!real) return isComplex(array) ? static_cast<T*>(array->imagData) : nullptr;
  if constexpr (std::is_same_v<T, zuArray*>) {
    // A struct has a slot for each field of each element, so none without fields.
    if (classOf(array) == kStructClass && fieldCountOf(array) == 0) return nullptr;
  }
  return static_cast<T*>(array->realData);
}

// Shares the data unless another class is asked for. Null when the library makes no copy.
inline OwnedArray copyAsClass(const zuArray* array, int classID) {
  const bool converts = classID != kUnknownClass && classID != classOf(array);
  return OwnedArray(converts ? zuCreateConvertedCopy(array, classID)
                             : zuCreateSharedDataCopy(array));
}
