#pragma once

#include <array>
#include <cstddef>
#include <memory>

// A zeroed C array for a platform call; up to N entries need no heap block.
template <class T, std::size_t N>
class SmallBuffer {
 public:
  explicit SmallBuffer(unsigned count) { allocate(count); }
  SmallBuffer(const SmallBuffer&) = delete;
  SmallBuffer& operator=(const SmallBuffer&) = delete;

  // Drops what it held. A refused block throws std::bad_alloc and changes nothing.
  T* allocate(unsigned count) {
    heapData_ = count > N ? std::make_unique<T[]>(count) : nullptr;
    inlineData_ = {};
    count_ = count;
    return data();
  }

  unsigned count() const { return count_; }
  T* data() { return heapData_ != nullptr ? heapData_.get() : inlineData_.data(); }

 private:
  unsigned count_ = 0;
  std::unique_ptr<T[]> heapData_;
  std::array<T, N> inlineData_{};
};
