#include "Array.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>

#include "zu_testing.h"

using zu::inside;

namespace {

constexpr int kTemporaryScope = 1;

std::atomic<int> liveArrays{0};

std::uint64_t saturatingProduct(const unsigned* first, const unsigned* last) {
  if (std::find(first, last, 0U) != last) return 0;
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t product = 1;
  for (; first != last; ++first) product = product > kMax / *first ? kMax : product * *first;
  return product;
}

void allocateValues(zu::Array& array, std::uint64_t count) {
  array.realData = zu::allocate(count, zuGetElementSize(&array));
  if (array.isComplex()) array.imagData = zu::allocate(count, zuGetElementSize(&array));
}

void releasePayload(void* block) {
  const auto* payload = static_cast<zu::Payload*>(block);
  payload->release(payload->value);
}

}  // namespace

namespace zu {

Owned newHeader(int classID, unsigned count, const unsigned* dims, bool complex) {
  require(std::all_of(dims, dims + count, [](unsigned extent) { return extent <= kMaxExtent; }));
  Owned array(new (allocate(1, sizeof(Array))) Array());
  ++liveArrays;
  array->classWord = array->classID = classID;
  array->scope = kTemporaryScope;
  array->flags = complex && isNumeric(classID) ? kComplexFlag : 0;
  array->dimensionCount = std::max(count, 2U);
  array->dims = static_cast<unsigned*>(allocate(array->dimensionCount, sizeof(unsigned)));
  std::copy_n(dims, count, array->dims);
  if (count == 1) array->dims[1] = 1;
  array->elementCount = saturatingProduct(array->dims, array->dims + array->dimensionCount);
  return array;
}

void allocateDense(Array& array) {
  require(array.elementCount <= kMaxExtent);
  if (array.valueCount() != 0 && zuGetElementSize(&array) != 0) {
    allocateValues(array, array.valueCount());
  }
}

void allocateSparse(Array& array, unsigned capacity) {
  require(array.dimensionCount == 2 && capacity <= kMaxExtent);
  array.jc = static_cast<unsigned*>(allocate(array.dims[1] + 1, sizeof(unsigned)));
  array.ir = static_cast<unsigned*>(allocate(capacity, sizeof(unsigned)));
  array.flags |= kSparseFlag;
  array.nzmax = capacity;
  allocateValues(array, capacity);
}

}  // namespace zu

void zuDestroyArray(zuArray* array) noexcept {
  if (array == nullptr) return;
  const zu::Array& self = inside(array);
  if (self.holdsHandles() && self.realData != nullptr) {
    std::for_each(self.handles(), self.handles() + self.valueCount(), zuDestroyArray);
  }
  for (unsigned field = 0; field < self.fieldCount(); ++field)
    zuFree(self.fields()->names()[field]);
  zu::releaseBlock(self.payload, releasePayload);
  zuFree(self.realData);
  zuFree(self.imagData);
  zuFree(self.fieldIndex);
  zuFree(self.ir);
  zuFree(self.jc);
  zuFree(self.dims);
  zuFree(array);
  --liveArrays;
}

const unsigned* zuArray_tag::get_dimensions() const noexcept { return inside(this).dims; }

int zuArray_tag::_get_class_id_non_trivial() const noexcept { return inside(this).classID; }

bool zuIsEmpty(const zuArray* array) noexcept { return inside(array).elementCount == 0; }

std::uint64_t zuGetNumberOfElements(const zuArray* array) noexcept {
  return inside(array).elementCount;
}

unsigned zuGetN(const zuArray* array) noexcept {
  const unsigned* dims = inside(array).dims;
  return static_cast<unsigned>(std::min<std::uint64_t>(
      saturatingProduct(dims + 1, dims + array->dimensionCount), zu::kMaxExtent));
}

unsigned zuGetElementSize(const zuArray* array) noexcept {
  unsigned size = inside(array).holdsHandles() ? sizeof(zuArray*) : 0;
  zu::visitValueClass(inside(array).classID, [&](auto zero) { size = sizeof zero; });
  return size;
}

void zuSetArrayScope(zuArray* array, int scope) noexcept { inside(array).scope = scope; }

void zuSetData(zuArray* array, void* block) noexcept { array->realData = block; }

void zuSetImagData(zuArray* array, void* block) noexcept {
  array->imagData = block;
  array->flags |= kComplexFlag;
}

void zuSetIr_730(zuArray* array, unsigned* block) noexcept { array->ir = block; }

void zuSetCell_730(zuArray* array, unsigned index, zuArray* element) noexcept {
  inside(array).setHandle(index, element);
}

void* zuGetOpaquePayload(const zuArray* array) noexcept {
  const zu::Payload* payload = inside(array).payload;
  return payload == nullptr ? nullptr : payload->value;
}

int zuTestLiveArrays() noexcept { return liveArrays; }

int zuTestScope(const zuArray* array) noexcept { return inside(array).scope; }

void zuTestDropData(zuArray* array) noexcept {
  zuFree(array->realData);
  array->realData = nullptr;
}
