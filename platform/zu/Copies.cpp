#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "Array.h"

using zu::Array;
using zu::inside;
using zu::Owned;
using zu::require;

namespace {

Owned headerLike(const Array& source, int classID) {
  return zu::newHeader(classID, source.dimensionCount, source.dims, source.isComplex());
}

// A new array of the source's shape and sparsity pattern, its values zero.
Owned zeroedLike(const Array& source, int classID) {
  Owned copy = headerLike(source, classID);
  if (source.isSparse()) {
    zu::allocateSparse(*copy, source.nzmax);
    std::copy_n(source.jc, source.dims[1] + 1, copy->jc);
    std::copy_n(source.ir, source.valueCount(), copy->ir);
  } else {
    zu::allocateDense(*copy);
  }
  return copy;
}

// A table of handles and sparse storage are rearranged in place, so they are never shared.
Owned copyOf(const zuArray* original, bool share, int depth) {
  if (original == nullptr) return nullptr;
  require(depth < zu::kMaxNesting);
  const Array& source = inside(original);
  const bool denseValues = !source.isSparse() && !source.holdsHandles();
  Owned copy =
      denseValues ? headerLike(source, source.classID) : zeroedLike(source, source.classID);
  copy->classWord = source.classWord;
  copy->payload = static_cast<zu::Payload*>(zu::shareBlock(source.payload));

  if (source.holdsHandles()) {
    for (unsigned field = 0; field < source.fieldCount(); ++field) {
      require(zuAddField(copy.get(), source.fields()->names()[field]) >= 0);
    }
    require(source.realData != nullptr || source.valueCount() == 0);
    for (std::size_t slot = 0; slot < source.valueCount(); ++slot) {
      copy->setHandle(slot, copyOf(source.handles()[slot], share, depth + 1).release());
    }
    return copy;
  }
  for (const auto part : {&Array::realData, &Array::imagData}) {
    void* block =
        share && denseValues ? zu::shareBlock(source.*part) : zu::cloneBlock(source.*part);
    zuFree((*copy).*part);
    (*copy).*part = block;
  }
  return copy;
}

// Floating values saturate on their way into an integer, and NaN becomes 0.
template <class To, class From>
To converted(From value) {
  if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To> &&
                !std::is_same_v<To, bool>) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
  }
  return static_cast<To>(value);
}

bool isValueClass(int classID) {
  return zu::isNumeric(classID) || classID == kLogicalClass || classID == kCharClass;
}

bool canBeSparse(int classID) { return classID == kDoubleClass || classID == kLogicalClass; }

void requireValues(const zuArray* array) {
  require(array != nullptr && isValueClass(inside(array).classID));
  require(array->realData != nullptr || inside(array).valueCount() == 0);
}

template <class T>
void compress(const Array& dense, Array& sparse) {
  const auto* real = static_cast<const T*>(dense.realData);
  const auto* imag = static_cast<const T*>(dense.imagData);
  const auto isStored = [&](std::size_t at) {
    return real[at] != T{} || (imag != nullptr && imag[at] != T{});
  };
  unsigned stored = 0;
  for (std::size_t at = 0; at < dense.elementCount; ++at) stored += isStored(at);
  zu::allocateSparse(sparse, stored);

  unsigned next = 0;
  std::size_t at = 0;
  for (unsigned column = 0; column < dense.dims[1]; ++column) {
    for (unsigned row = 0; row < dense.dims[0]; ++row, ++at) {
      if (!isStored(at)) continue;
      static_cast<T*>(sparse.realData)[next] = real[at];
      if (imag != nullptr) static_cast<T*>(sparse.imagData)[next] = imag[at];
      sparse.ir[next++] = row;
    }
    sparse.jc[column + 1] = next;
  }
}

}  // namespace

zuArray* zuCreateSharedDataCopy(const zuArray* array) noexcept {
  return zu::orNull([&] { return copyOf(array, true, 0); });
}

zuArray* zuDuplicateArray(const zuArray* array) noexcept {
  return zu::orNull([&] { return copyOf(array, false, 0); });
}

zuArray* zuCreateConvertedCopy(const zuArray* array, int classID) noexcept {
  return zu::orNull([&] {
    requireValues(array);
    const Array& source = inside(array);
    require(source.isSparse() ? canBeSparse(classID) : isValueClass(classID));
    require(!source.isComplex() || zu::isNumeric(classID));
    Owned copy = zeroedLike(source, classID);
    zu::visitValueClass(source.classID, [&](auto from) {
      zu::visitValueClass(classID, [&](auto to) {
        using From = decltype(from);
        using To = decltype(to);
        for (const auto part : {&Array::realData, &Array::imagData}) {
          const auto* values = static_cast<const From*>(source.*part);
          if (values == nullptr) continue;
          std::transform(values, values + source.valueCount(), static_cast<To*>((*copy).*part),
                         converted<To, From>);
        }
      });
    });
    return copy;
  });
}

zuArray* zuMustBeSparse(const zuArray* array) noexcept {
  return zu::orNull([&] {
    requireValues(array);
    const Array& source = inside(array);
    if (source.isSparse()) return copyOf(array, false, 0);
    require(canBeSparse(source.classID));
    Owned sparse = headerLike(source, source.classID);
    (source.classID == kDoubleClass ? compress<double> : compress<bool>)(source, *sparse);
    return sparse;
  });
}
