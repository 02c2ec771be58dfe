// Reads compressed columns row by row, zeros included, without expanding or searching them.
#pragma once

#include <cstdint>
#include <vector>

// One walk from the first position to the last. The array must not change meanwhile.
template <class T>
class SparseRowMajorState {
 public:
  SparseRowMajorState(unsigned /*rows*/, unsigned ncols, const unsigned* jc, const unsigned* ir,
                      const T* data)
      : ir_(ir), jc_(jc), cursors_(jc, jc + ncols), ncols_(ncols), data_(data) {}

  bool hasEntries(unsigned column) const { return cursors_[column] < jc_[column + 1]; }

  T current() const { return isStored() ? data_[cursors_[column_]] : T{}; }

  void advance() {
    if (isStored()) ++cursors_[column_];
    if (++column_ >= ncols_) {
      column_ = 0;
      ++row_;
    }
  }

 private:
  bool isStored() const {
    return ncols_ != 0 && hasEntries(column_) && ir_[cursors_[column_]] == row_;
  }

  const unsigned* ir_;
  const unsigned* jc_;
  std::vector<unsigned> cursors_;  // for each column, its first stored element not yet passed
  unsigned column_ = 0;
  unsigned row_ = 0;
  unsigned ncols_;
  const T* data_;
};

// All iterators of a state share its walk: a new one starts wherever the last one stopped.
template <class T>
class SparseRowMajorIterator {
 public:
  explicit SparseRowMajorIterator(SparseRowMajorState<T>* state, unsigned position = 0)
      : state_(state), position_(position), value_(state->current()) {}

  T operator*() const { return value_; }

  SparseRowMajorIterator& operator++() {
    state_->advance();
    ++position_;
    value_ = state_->current();
    return *this;
  }
  // An end marker: the walk does not move.
  SparseRowMajorIterator operator+(unsigned positions) const {
    return SparseRowMajorIterator(state_, position_ + positions);
  }

  bool operator==(const SparseRowMajorIterator& other) const { return *this - other == 0; }
  bool operator!=(const SparseRowMajorIterator& other) const { return !(*this == other); }
  std::int64_t operator-(const SparseRowMajorIterator& other) const {
    return std::int64_t{position_} - other.position_;
  }

 private:
  SparseRowMajorState<T>* state_;
  unsigned position_;
  T value_;
};
