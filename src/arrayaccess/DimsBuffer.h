#pragma once

#include <algorithm>
#include <vector>

#include "arrayaccess/SmallBuffer.h"

// Dimensions on their way into the array library.
class DimsBuffer : public SmallBuffer<unsigned, 10> {
 public:
  explicit DimsBuffer(unsigned count) : SmallBuffer(count) {}
  explicit DimsBuffer(const std::vector<unsigned>& dims) : SmallBuffer(0) {
    assign(dims, static_cast<unsigned>(dims.size()));
  }

  // Both replace the contents with the first `count` entries of the source.
  unsigned* allocateCopy(const std::vector<unsigned>& source, unsigned count) {
    std::copy_n(source.begin(), count, allocate(count));
    return data();
  }
  unsigned* assign(const std::vector<unsigned>& source, unsigned count) {
    return allocateCopy(source, count);
  }
};
