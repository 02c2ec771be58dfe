// Range checks for indices from outside. Their exceptions carry no message.
#pragma once

#include <exception>

template <class T>
class RangeMaxChecker {
 public:
  class overflow_exception : public std::exception {};

  explicit RangeMaxChecker(T max) : max_(max) {}

  T check(T value) const { return check(value, max_); }
  static T check(T value, T max) {
    if (value > max) throw overflow_exception();
    return value;
  }

 private:
  T max_;
};

namespace JConvert {

// One-based Java indices to zero-based ones.
class IndexTranslator {
 public:
  class negative_index_exception : public std::exception {};

  static unsigned translate(int index) {
    if (index < 1) throw negative_index_exception();
    return static_cast<unsigned>(index - 1);
  }
  template <class Integer>
  static unsigned translate(const Integer* index) {
    return translate(*index);
  }
};

}  // namespace JConvert
