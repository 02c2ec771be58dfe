// Finds, overwrites and inserts the elements of a sparse array.
#pragma once

#include <utility>

#include "arrayaccess/ArrayHeader.h"
#include "arrayaccess/SparseRowMajor.h"

// Caches the array's storage, and writes back whatever it replaced before it lets go of the array.
// Values are bytes here, so that this is compiled once and not for every element type.
class UntypedSparseView {
 public:
  struct Position {
    unsigned row;
    unsigned col;
  };
  // Indices into the stored elements. Empty when nothing is stored; it then belongs at `first`.
  struct Range {
    unsigned first;
    unsigned last;

    bool empty() const { return first == last; }
  };

  UntypedSparseView() = default;
  explicit UntypedSparseView(zuArray* array) { attach(array); }
  UntypedSparseView(const UntypedSparseView&) = delete;
  UntypedSparseView& operator=(const UntypedSparseView&) = delete;
  ~UntypedSparseView() { letGo(); }

  // The array must be sparse. The second form makes the view its owner.
  void attach(zuArray* array);
  void attach(OwnedArray array);
  void writeBack();
  // The caller has the array from here on, also one that the view owned.
  zuArray* detach();
  // Destroys the array, whoever owns it.
  void release();

  unsigned rows() const { return rows_; }
  unsigned cols() const { return cols_; }

  Position rowColumnOf(unsigned index) const { return {index % rows_, index / rows_ % cols_}; }
  Range find(unsigned row, unsigned col) const;
  Range find(Position position) const { return find(position.row, position.col); }
  Range find(unsigned index) const { return find(rowColumnOf(index)); }

  // False when the storage can't grow, and the array then holds what it held. A zero is stored
  // like any other value. Overwriting an imaginary value takes a complex array.
  [[nodiscard]] bool setAt(unsigned row, unsigned col, const void* value, bool real);
  [[nodiscard]] bool setAt(unsigned index, const void* value, bool real);
  [[nodiscard]] bool insertAt(unsigned pos, unsigned row, unsigned col, const void* value,
                              bool real);
  [[nodiscard]] bool reserve(unsigned need);

 protected:
  template <class T>
  SparseRowMajorState<T> rowMajor(bool real) const {
    return {rows_, cols_, jc_, ir_, static_cast<const T*>(real ? pr_ : pi_)};
  }

 private:
  void letGo();
  const unsigned* columnEnds() const { return jc_ + 1; }
  char* valueAt(void* values, unsigned pos) const;

  bool owns_ = false;
  zuArray* array_ = nullptr;
  unsigned rows_ = 0;
  unsigned cols_ = 0;
  unsigned nzmax_ = 0;
  unsigned nnz_ = 0;
  unsigned* ir_ = nullptr;
  unsigned* jc_ = nullptr;  // the array's own table, edited in place
  void* pr_ = nullptr;
  void* pi_ = nullptr;
  unsigned elementSize_ = 0;

  // What the array holds.
  unsigned savedNzmax_ = 0;
  unsigned* savedIr_ = nullptr;
  void* savedPr_ = nullptr;
  void* savedPi_ = nullptr;
};

// T is the element type of the attached array.
template <class T>
class SparseDataView : public UntypedSparseView {
 public:
  using UntypedSparseView::setAt;
  using UntypedSparseView::UntypedSparseView;

  [[nodiscard]] bool setAt(unsigned index, T value, bool real) {
    return UntypedSparseView::setAt(index, &value, real);
  }

  SparseRowMajorState<T> realRowMajor() const { return rowMajor<T>(true); }
  SparseRowMajorState<T> imagRowMajor() const { return rowMajor<T>(false); }
};
