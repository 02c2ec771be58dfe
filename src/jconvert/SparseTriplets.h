// From (row, column, value) entries to compressed columns. A value is bool, double or Complex.
#pragma once

#include <jni.h>

#include <algorithm>
#include <complex>
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "arrayaccess/IndexChecks.h"
#include "arrayaccess/SparseDataView.h"

namespace JConvert {

using Complex = std::complex<double>;

// The array library returned null.
class SparseArrayRefused : public std::exception {};

template <class Value>
struct SparseTriplet {
  unsigned row;
  unsigned column;
  Value value;

  bool operator<(const SparseTriplet& other) const {
    return std::tie(column, row) < std::tie(other.column, other.row);
  }
};

// Yields one record for each run of sorted records at one position: the values added, or for
// logical ones or-ed. A result of zero is yielded like any other.
template <class Value>
class TripletMerger {
 public:
  using Record = SparseTriplet<Value>;

  TripletMerger(const Record* begin, const Record* end) : next_(begin), end_(end) { advance(); }
  // The end marker.
  explicit TripletMerger(const Record* end) : current_(end) {}

  void advance() {
    current_ = next_;
    if (next_ == end_) return;
    merged_ = *next_++;
    for (; next_ != end_ && !(*current_ < *next_); ++next_) {
      if constexpr (std::is_same_v<Value, bool>) {
        merged_.value = merged_.value || next_->value;
      } else {
        merged_.value += next_->value;
      }
    }
  }
  TripletMerger& operator++() {
    advance();
    return *this;
  }

  const Record& operator*() const { return merged_; }
  bool operator==(const TripletMerger& other) const { return current_ == other.current_; }
  bool operator!=(const TripletMerger& other) const { return !(*this == other); }

 private:
  const Record* current_ = nullptr;
  const Record* next_ = nullptr;
  Record merged_{};
  const Record* end_ = nullptr;
};

// A dimension whose size is given, and one whose size follows from its largest index.
struct BoundedAxis {
  unsigned size;

  unsigned admit(unsigned index) const {
    return RangeMaxChecker<unsigned>(size).check(index + 1) - 1;
  }
};
struct GrowingAxis {
  unsigned size = 0;

  unsigned admit(unsigned index) {
    size = std::max(size, index + 1);
    return index;
  }
};

// Reads one-based Java indices as zero-based ones that the axis has admitted.
template <class Axis>
class IndexIterator {
 public:
  IndexIterator(const jint* entry, Axis& axis) : entry_(entry), axis_(&axis) {}

  unsigned operator*() const { return axis_->admit(IndexTranslator::translate(entry_)); }
  void operator++() { ++entry_; }

 private:
  const jint* entry_;
  Axis* axis_;
};
using CheckedIndexIterator = IndexIterator<BoundedAxis>;
using MaxTrackingIndexIterator = IndexIterator<GrowingAxis>;

// A source that stays where it is: one index or one value for every entry.
template <class Source>
struct Repeated {
  Source source;

  auto operator*() const { return *source; }
  void operator++() {}
};

// Real and imaginary parts side by side, to read or to write.
struct ComplexParts {
  double* real;
  double* imag;

  Complex operator*() const { return {*real, *imag}; }
  void operator++() {
    ++real;
    ++imag;
  }
};

template <class Value>
auto valuesOf(const zuArray* array) {
  if constexpr (std::is_same_v<Value, Complex>) {
    return ComplexParts{static_cast<double*>(array->realData),
                        static_cast<double*>(array->imagData)};
  } else {
    return elementData<Value>(array, true);
  }
}

template <class Value>
void store(Value* out, Value value) {
  *out = value;
}
inline void store(ComplexParts out, Complex value) {
  *out.real = value.real();
  *out.imag = value.imag();
}

// Leaves the records in position order; entries that came in that order cost no sort.
template <class Value, class Rows, class Columns, class Values>
void collectTriplets(std::vector<SparseTriplet<Value>>& records, unsigned count, Rows rows,
                     Columns columns, Values values) {
  records.reserve(count);
  bool ordered = true;
  for (unsigned i = 0; i < count; ++i, ++rows, ++columns, ++values) {
    const unsigned column = *columns;
    const SparseTriplet<Value> record{*rows, column, *values};
    ordered = ordered && (i == 0 || !(record < records.back()));
    records.push_back(record);
  }
  if (!ordered) std::sort(records.begin(), records.end());
}

template <class Value, class Values>
void fillCompressedColumns(unsigned columns, unsigned* ir, unsigned* jc, TripletMerger<Value> first,
                           TripletMerger<Value> last, Values values) {
  unsigned stored = 0;
  unsigned column = 0;
  jc[0] = 0;
  for (; first != last; ++first, ++values, ++stored) {
    ir[stored] = (*first).row;
    store(values, (*first).value);
    while (column < (*first).column) jc[++column] = stored;
  }
  while (column < columns) jc[++column] = stored;
}

// Logical or double, with nothing stored. Null when the library refuses.
inline OwnedArray allocateSparse(bool logical, unsigned rows, unsigned cols, unsigned capacity,
                                 int complexity) {
  return OwnedArray(logical ? zuCreateSparseLogicalMatrix_730(rows, cols, capacity)
                            : zuCreateSparse_730(rows, cols, capacity, complexity));
}

// The view owns the new array.
template <class Value>
void createSparseFromTriplets(UntypedSparseView& view, unsigned rows, unsigned cols, unsigned count,
                              unsigned nzmax, const std::vector<SparseTriplet<Value>>& records) {
  const unsigned capacity = std::max(count, nzmax);
  const int complexity = std::is_same_v<Value, Complex> ? kComplex : kReal;
  OwnedArray array = allocateSparse(std::is_same_v<Value, bool>, rows, cols, capacity, complexity);
  if (array == nullptr) throw SparseArrayRefused();

  const auto* end = records.data() + records.size();
  fillCompressedColumns(zuGetN(array.get()), array->ir, array->jc,
                        TripletMerger<Value>(records.data(), end), TripletMerger<Value>(end),
                        valuesOf<Value>(array.get()));
  view.attach(withHolderScope(std::move(array)));
}

}  // namespace JConvert
