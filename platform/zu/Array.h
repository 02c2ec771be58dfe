// An array as the library itself sees it.
#pragma once

#include <cstdint>
#include <memory>

#include "Blocks.h"
#include "zu.h"

namespace zu {

inline constexpr unsigned kMaxExtent = 2147483647;
// Copying, destroying and serialising recurse, so arrays nest no deeper than a stack can bear.
inline constexpr int kMaxNesting = 128;

struct Payload {
  void* value;
  void (*release)(void*);
};

// Every pointer is a block or null, so an array can be destroyed at any stage of its making.
struct Array : zuArray_tag {
  int classID;
  int scope;
  std::uint64_t elementCount;
  unsigned* dims;
  Payload* payload;
  unsigned fieldRoom;    // the fields that the field table and the data have room for
  unsigned* fieldIndex;  // a hash table of their names: field numbers from 1, and 0 where free
  bool hasSetHandles;

  bool isSparse() const { return (flags & kSparseFlag) != 0; }
  bool isComplex() const { return (flags & kComplexFlag) != 0; }
  bool hasFields() const { return classID == kStructClass || classID == kObjectClass; }
  bool holdsHandles() const {
    return hasFields() || classID == kCellClass || classID == kFunctionClass;
  }
  zuFieldTable* fields() const {
    return hasFields() ? static_cast<zuFieldTable*>(imagData) : nullptr;
  }
  unsigned fieldCount() const { return fields() == nullptr ? 0 : fields()->count; }
  zuArray* const* handles() const { return static_cast<zuArray* const*>(realData); }
  void setHandle(std::size_t slot, zuArray* element) {
    static_cast<zuArray**>(realData)[slot] = element;
    hasSetHandles = true;
  }

  // The values or handles that the data holds.
  std::uint64_t valueCount() const {
    if (isSparse()) return jc[dims[1]];
    return hasFields() ? elementCount * fieldCount() : elementCount;
  }
};

inline Array& inside(zuArray* array) { return *static_cast<Array*>(array); }
inline const Array& inside(const zuArray* array) { return *static_cast<const Array*>(array); }

struct DestroyArray {
  void operator()(Array* array) const { zuDestroyArray(array); }
};
using Owned = std::unique_ptr<Array, DestroyArray>;

inline bool isNumeric(int classID) { return classID >= kDoubleClass && classID <= kUint64Class; }

// Calls visit with a zero of the class's element type; does nothing for a class without values.
template <class Visit>
void visitValueClass(int classID, Visit visit) {
  switch (classID) {
    case kLogicalClass: return visit(bool{});
    case kCharClass: return visit(char16_t{});
    case kDoubleClass: return visit(double{});
    case kSingleClass: return visit(float{});
    case kInt8Class: return visit(std::int8_t{});
    case kUint8Class: return visit(std::uint8_t{});
    case kInt16Class: return visit(std::int16_t{});
    case kUint16Class: return visit(std::uint16_t{});
    case kInt32Class: return visit(std::int32_t{});
    case kUint32Class: return visit(std::uint32_t{});
    case kInt64Class: return visit(std::int64_t{});
    case kUint64Class: return visit(std::uint64_t{});
    default: return;
  }
}

// An array without storage, which one of the next two then gives it.
Owned newHeader(int classID, unsigned count, const unsigned* dims, bool complex);
void allocateDense(Array& array);
void allocateSparse(Array& array, unsigned capacity);

// The edge of the library: a refusal leaves it as null.
template <class Make>
zuArray* orNull(Make make) noexcept {
  try {
    return make().release();
  } catch (const Refusal&) {
    return nullptr;
  }
}

}  // namespace zu
