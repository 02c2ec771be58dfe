/*
 * Builds a sparse array from Java index arrays and a native row of values. The arguments are first
 * checked against each other, and a misfit returns null before any entry is read. Then the value
 * type and the kind of axis are chosen, and the entries are collected as sorted triplets and
 * compressed into columns. Bad indices and a refusal by the library leave as C++ exceptions.
 */
#include "jconvert/SparseCreation.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "jconvert/SparseTriplets.h"
#include "jproxy/JPrimitiveArrayProxy.h"

namespace JConvert {
namespace {

// The pointer is borrowed from an array proxy, which has to live until the build is done;
// createSparseArray keeps both proxies as locals.
struct Indices {
  const jint* entries;
  bool single;
};

// Arguments known to fit together.
struct Entries {
  Indices rowIndices;
  Indices colIndices;
  const zuArray* data;
  int rows;
  int cols;
  // The longest of the three lengths; sources of length 1 are repeated up to it.
  unsigned count;
  unsigned nzmax;
};

Indices pinIndices(JPrimitiveArrayProxy<jint>& array) {
  // The subtraction is done in 64 bits because the smallest jint minus 1 would overflow. Index 1
  // becomes 0 and passes; index 0 becomes -1 and throws.
  const Indices indices{array.begin(), array.length() == 1};
  // Throws when it is below 1, before any entry is collected.
  if (indices.single) boost::numeric_cast<unsigned>(std::int64_t{array[0]} - 1);
  return indices;
}

// The choice is made once, outside the loop over the entries.
template <class Source, class Use>
void withSource(Source source, bool single, Use use) {
  if (single) {
    // Repeated has another type than its source, so the use is compiled once for each and the loop
    // needs no test.
    use(Repeated<Source>{source});
  } else {
    use(source);
  }
}

template <class Value, class Axis>
void buildSparseInView(UntypedSparseView& view, const Entries& entries, Axis rowAxis,
                       Axis colAxis) {
  std::vector<SparseTriplet<Value>> records;
  // The iterators keep the address of the axis, so even copies of them update the same size. With
  // growing axes, the indices 2, 5, 3 leave a size of 5, which is final only after all entries are
  // collected.
  const IndexIterator rowIndices(entries.rowIndices.entries, rowAxis);
  const IndexIterator colIndices(entries.colIndices.entries, colAxis);
  withSource(rowIndices, entries.rowIndices.single, [&](auto rows) {
    withSource(colIndices, entries.colIndices.single, [&](auto columns) {
      withSource(valuesOf<Value>(entries.data), zuGetN(entries.data) == 1, [&](auto values) {
        collectTriplets(records, entries.count, rows, columns, values);
      });
    });
  });
  createSparseFromTriplets(view, rowAxis.size, colAxis.size, entries.count, entries.nzmax, records);
}

template <class Value>
OwnedArray buildSparseDetached(const Entries& entries) {
  UntypedSparseView view;
  // Testing the rows is enough, since createSparseArray lets the two sizes be negative only
  // together.
  if (entries.rows < 0) {
    buildSparseInView<Value>(view, entries, GrowingAxis(), GrowingAxis());
  } else {
    buildSparseInView<Value>(view, entries, BoundedAxis{static_cast<unsigned>(entries.rows)},
                             BoundedAxis{static_cast<unsigned>(entries.cols)});
  }
  return OwnedArray(view.detach());
}

OwnedArray selectSparseValueBuilder(const Entries& entries) {
  return isComplex(entries.data) ? buildSparseDetached<Complex>(entries)
                                 : buildSparseDetached<double>(entries);
}

OwnedArray selectSparseBuilder(const Entries& entries) {
  return classOf(entries.data) == kLogicalClass ? buildSparseDetached<bool>(entries)
                                                : selectSparseValueBuilder(entries);
}

// Anything else would be read as the wrong type, or beyond its block.
bool isDenseRowOf(const zuArray* data, int classID) {
  const bool served = classID == kDoubleClass || (classID == kLogicalClass && !isComplex(data));
  // The row must be 1 by n: 1 by 5 is served, 5 by 1 is not.
  return served && classOf(data) == classID && !isSparse(data) && data->realData != nullptr &&
         data->dimensionCount == 2 && data->get_dimensions()[0] == 1;
}

}  // namespace

OwnedArray createSparseArray(JNIEnv* env, jintArray rowIndices, jintArray colIndices, int classID,
                             const zuArray* data, int rows, int cols, int nzmax, int complexity) {
  if (rowIndices == nullptr && colIndices == nullptr && data == nullptr) {
    // A negative size becomes a huge one, which the library refuses.
    return allocateSparse(classID == kLogicalClass, static_cast<unsigned>(rows),
                          static_cast<unsigned>(cols), static_cast<unsigned>(std::max(nzmax, 0)),
                          complexity);
  }
  if (data == nullptr || !isDenseRowOf(data, classID)) return nullptr;

  JPrimitiveArrayProxy<jint> rowArray(env, rowIndices);
  JPrimitiveArrayProxy<jint> colArray(env, colIndices);
  const auto lengths = {static_cast<unsigned>(rowArray.length()),
                        static_cast<unsigned>(colArray.length()), zuGetN(data)};
  const unsigned count = std::max(lengths);
  // Lengths 1, 4, 4 fit with a count of 4, while 2, 4, 4 do not. Three empty sources are refused
  // too, because the count is then 0.
  const auto fits = [&](unsigned length) { return length == 1 || (length == count && count != 0); };
  const unsigned capacity = nzmax < 0 ? count : static_cast<unsigned>(nzmax);
  if (!std::all_of(lengths.begin(), lengths.end(), fits) || count > capacity ||
      (rows < 0) != (cols < 0)) {
    return nullptr;
  }
  // Braces evaluate from left to right, so a bad single row index is reported before a bad single
  // column index.
  return selectSparseBuilder(
      {pinIndices(rowArray), pinIndices(colArray), data, rows, cols, count, capacity});
}

}  // namespace JConvert
