// How the nesting levels of an array lie in its column-major storage.
#pragma once

#include <vector>

#include "arrayaccess/MapFunction.h"

// One nesting level, in elements. The products are exact for a dense array that has elements; for
// any other they may wrap, so positions are counted by `length`.
struct DimensionSpec {
  DimensionSpec(unsigned levelLength, unsigned levelStride)
      : length(levelLength), stride(levelStride), extent(levelLength * levelStride) {}

  unsigned length;
  unsigned stride;
  unsigned extent;
};

// One record for each level, outermost first. No dimensions give one level of one element.
class DimensionWalker {
 public:
  DimensionWalker(const std::vector<unsigned>& dims, const IndexMap& order) { build(dims, order); }
  DimensionWalker(const unsigned* dims, unsigned ndims, const IndexMap& order)
      : DimensionWalker(std::vector<unsigned>(dims, dims + ndims), order) {}

  const DimensionSpec* spec(unsigned i) const { return records_.data() + i; }
  unsigned size() const { return static_cast<unsigned>(records_.size()); }

 private:
  void build(const std::vector<unsigned>& dims, const IndexMap& order) {
    records_.assign(dims.empty() ? 1 : dims.size(), DimensionSpec(1, 1));
    unsigned stride = 1;
    for (unsigned k = 0; k < dims.size(); ++k) {
      const unsigned level = order.map(k);
      records_[level] = DimensionSpec(dims[level], stride);
      stride = records_[level].extent;
    }
  }

  std::vector<DimensionSpec> records_;
};
