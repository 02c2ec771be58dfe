// Element storage, seen one nesting level at a time.
#pragma once

#include <vector>

#include "arrayaccess/DimensionWalker.h"
#include "arrayaccess/StridedIterator.h"

// Owns nothing: the array and the root view must outlive it.
template <class T>
class NativeArrayView {
 public:
  explicit NativeArrayView(T* data, const DimensionSpec* first = nullptr,
                           const DimensionSpec* last = nullptr)
      : data_(data), first_(first), last_(last) {}

  T* data() const { return data_; }
  const DimensionSpec* spec(unsigned i) const { return first_ + i; }
  int levels() const { return static_cast<int>(last_ - first_); }
  bool hasSubLevels() const { return levels() > 1; }

  // The rest concerns the outermost level.
  unsigned length() const { return levels() == 0 ? 0 : first_->length; }
  bool isContiguous() const { return begin().stride() == 1; }
  StridedIterator<T> begin() const { return {data_, levels() == 0 ? 1 : first_->stride}; }
  StridedIterator<T> end() const { return begin() + length(); }
  T* endPointer() const { return end().pointer(); }

  NativeArrayView subView(T* position) const {
    return NativeArrayView(position, first_ + 1, last_);
  }

  // Returns visit(first, last), with plain pointers where the level is contiguous.
  template <class Visit>
  auto visitPositions(Visit visit) const {
    return isContiguous() ? visit(data_, endPointer()) : visit(begin(), end());
  }

 private:
  T* data_;
  const DimensionSpec* first_;
  const DimensionSpec* last_;
};

// The view of a whole array, which owns the records.
template <class T>
class RootArrayView : public NativeArrayView<T> {
 public:
  RootArrayView(T* data, const std::vector<unsigned>& dims, const IndexMap& order)
      : NativeArrayView<T>(data), walker_(dims, order) {
    bindRecords();
  }
  RootArrayView(T* data, const unsigned* dims, unsigned ndims, const IndexMap& order)
      : NativeArrayView<T>(data), walker_(dims, ndims, order) {
    bindRecords();
  }
  RootArrayView(const RootArrayView&) = delete;
  RootArrayView& operator=(const RootArrayView&) = delete;

 private:
  void bindRecords() {
    NativeArrayView<T>::operator=(
        NativeArrayView<T>(this->data(), walker_.spec(0), walker_.spec(walker_.size())));
  }

  DimensionWalker walker_;
};
