#pragma once

#include <cstddef>
#include <cstdint>

// The positions of one nesting level. It counts from an origin instead of moving a pointer: the
// end of a strided row lies beyond the block, and an empty array has no block at all.
template <class T>
class StridedIterator {
 public:
  StridedIterator(T* p, unsigned stride) : origin_(p), stride_(stride) {}

  T& operator*() const { return origin_[offset_]; }
  // Defined for every position, also one that can't be read.
  T* pointer() const { return reinterpret_cast<T*>(static_cast<std::uintptr_t>(address())); }
  unsigned stride() const { return stride_; }

  StridedIterator& operator++() {
    offset_ += stride_;
    return *this;
  }
  StridedIterator operator+(std::size_t positions) const {
    StridedIterator moved = *this;
    moved.offset_ += positions * stride_;
    return moved;
  }

  bool operator==(const StridedIterator& other) const { return address() == other.address(); }
  bool operator!=(const StridedIterator& other) const { return !(*this == other); }

  // Positions from `from` up to this one. Only an array without elements has a stride of 0.
  std::int64_t distance(const StridedIterator& from) const {
    const auto step = static_cast<std::int64_t>(std::uint64_t{stride_} * sizeof(T));
    return step == 0 ? 0 : static_cast<std::int64_t>(address() - from.address()) / step;
  }
  std::int64_t operator-(const StridedIterator& from) const { return distance(from); }

 private:
  std::uint64_t address() const {
    return reinterpret_cast<std::uintptr_t>(origin_) + std::uint64_t{offset_} * sizeof(T);
  }

  T* origin_;
  std::size_t offset_ = 0;
  unsigned stride_;
};

template <class T>
T* pointerTo(T* position) {
  return position;
}
template <class T>
T* pointerTo(const StridedIterator<T>& position) {
  return position.pointer();
}
