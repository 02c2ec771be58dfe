#include "arrayaccess/SparseDataView.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arrayaccess/SparseGrowth.h"

namespace {

// Leaves the block as it is on failure.
template <class T>
bool resize(T*& block, unsigned count, std::size_t size) {
  if (count > std::numeric_limits<std::size_t>::max() / size) return false;
  void* resized = zuRealloc(block, count * size);
  if (resized != nullptr) block = static_cast<T*>(resized);
  return resized != nullptr;
}

}  // namespace

void UntypedSparseView::attach(zuArray* array) {
  if (array == array_) return;
  letGo();
  array_ = array;
  rows_ = array->get_dimensions()[0];
  cols_ = zuGetN(array);
  jc_ = array->jc;
  nnz_ = jc_[cols_];
  elementSize_ = zuGetElementSize(array);
  savedNzmax_ = nzmax_ = array->nzmax;
  savedIr_ = ir_ = array->ir;
  savedPr_ = pr_ = array->realData;
  savedPi_ = pi_ = isComplex(array) ? array->imagData : nullptr;
}

void UntypedSparseView::attach(OwnedArray array) {
  attach(array.release());
  owns_ = true;
}

void UntypedSparseView::writeBack() {
  if (array_ == nullptr) return;
  if (std::exchange(savedNzmax_, nzmax_) != nzmax_) array_->nzmax = nzmax_;
  if (std::exchange(savedIr_, ir_) != ir_) zuSetIr_730(array_, ir_);
  if (std::exchange(savedPr_, pr_) != pr_) zuSetData(array_, pr_);
  if (std::exchange(savedPi_, pi_) != pi_) zuSetImagData(array_, pi_);
}

zuArray* UntypedSparseView::detach() {
  writeBack();
  owns_ = false;
  return std::exchange(array_, nullptr);
}

void UntypedSparseView::release() { const OwnedArray doomed(detach()); }

void UntypedSparseView::letGo() {
  if (owns_) {
    release();
  } else {
    detach();
  }
}

UntypedSparseView::Range UntypedSparseView::find(unsigned row, unsigned col) const {
  const auto [first, last] = std::equal_range(ir_ + jc_[col], ir_ + columnEnds()[col], row);
  return {static_cast<unsigned>(first - ir_), static_cast<unsigned>(last - ir_)};
}

bool UntypedSparseView::setAt(unsigned row, unsigned col, const void* value, bool real) {
  const Range found = find(row, col);
  if (found.empty()) return insertAt(found.first, row, col, value, real);
  std::memcpy(valueAt(real ? pr_ : pi_, found.first), value, elementSize_);
  return true;
}

bool UntypedSparseView::setAt(unsigned index, const void* value, bool real) {
  const Position position = rowColumnOf(index);
  return setAt(position.row, position.col, value, real);
}

bool UntypedSparseView::insertAt(unsigned pos, unsigned row, unsigned col, const void* value,
                                 bool real) {
  if (!reserve(nnz_ + 1)) return false;
  if (!real && pi_ == nullptr) {
    pi_ = zuCalloc(nzmax_, elementSize_);
    if (pi_ == nullptr) return false;
  }

  std::copy_backward(ir_ + pos, ir_ + nnz_, ir_ + nnz_ + 1);
  ir_[pos] = row;
  for (void* values : {pr_, pi_}) {
    if (values == nullptr) continue;
    std::copy_backward(valueAt(values, pos), valueAt(values, nnz_), valueAt(values, nnz_ + 1));
    std::memset(valueAt(values, pos), 0, elementSize_);
  }
  std::memcpy(valueAt(real ? pr_ : pi_, pos), value, elementSize_);
  std::for_each(jc_ + col + 1, jc_ + cols_ + 1, [](unsigned& start) { ++start; });
  ++nnz_;
  return true;
}

bool UntypedSparseView::reserve(unsigned need) {
  if (nzmax_ >= need) return true;
  const auto total = static_cast<unsigned>(
      std::min<std::uint64_t>(std::uint64_t{rows_} * cols_, std::numeric_limits<unsigned>::max()));
  const unsigned capacity = growSparseCapacity(need, nzmax_, total);
  // A block that grew before a later one failed stays grown, and still covers the old capacity.
  const bool grown = resize(pr_, capacity, elementSize_) &&
                     (pi_ == nullptr || resize(pi_, capacity, elementSize_)) &&
                     resize(ir_, capacity, sizeof *ir_);
  if (grown) nzmax_ = capacity;
  return grown;
}

char* UntypedSparseView::valueAt(void* values, unsigned pos) const {
  return static_cast<char*>(values) + std::size_t{pos} * elementSize_;
}
