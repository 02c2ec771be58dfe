// Maps between indices: from native dimensions to nesting levels, and between subscript bases.
#pragma once

template <class From, class To>
class IMapFunction {
 public:
  virtual ~IMapFunction() = default;
  virtual To map(const From& i) const = 0;
};

// As a nesting order, map(k) is the level that runs over native dimension k.
using IndexMap = IMapFunction<unsigned, unsigned>;

// Level k is dimension k: Java's a[i][j][k] is the element (i, j, k).
class TDimensionNestingOrder final : public IndexMap {
 public:
  unsigned map(const unsigned& i) const override { return i; }
};

// The rows and columns innermost, the higher dimensions around them in reverse.
class JavaDimensionNestingOrder final : public IndexMap {
 public:
  explicit JavaDimensionNestingOrder(unsigned ndims) : ndims_(ndims) {}

  unsigned map(const unsigned& i) const override {
    if (ndims_ == 1) return 0;
    return i < 2 ? ndims_ - 2 + i : ndims_ - i - 1;
  }

 private:
  unsigned ndims_;
};

// Zero-based to one-based.
class CSubscriptToT final : public IndexMap {
 public:
  unsigned map(const unsigned& i) const override { return i + 1; }
};

// One-based to zero-based.
class TSubscriptToC final : public IndexMap {
 public:
  unsigned map(const unsigned& i) const override { return i - 1; }
};
