// Writing a view so that none of its elements is left out. A position is a plain pointer or a
// StridedIterator over the view's outermost level; a view's origin is its first element.
#pragma once

#include <jni.h>

#include <algorithm>
#include <cstddef>

#include "arrayaccess/ElementConversion.h"
#include "arrayaccess/NativeArrayView.h"

namespace JConvert {

template <class T>
void fillAll(const NativeArrayView<T>& view, const T& value);
template <class T>
void fillExceptOrigin(const NativeArrayView<T>& view, const T& value);

// Every element at or below the positions.
template <class T, class Position>
void fillRange(const NativeArrayView<T>& view, Position first, Position last, const T& value) {
  if (view.hasSubLevels()) {
    for (; first != last; ++first) fillAll(view.subView(pointerTo(first)), value);
  } else {
    for (; first != last; ++first) *first = value;
  }
}

// Every element below the positions, but not those at them.
template <class T, class Position>
void fillSubViewsExceptOrigin(const NativeArrayView<T>& view, Position first, Position last,
                              const T& value) {
  if (!view.hasSubLevels()) return;
  for (; first != last; ++first) fillExceptOrigin(view.subView(pointerTo(first)), value);
}

// As fillRange, but for the element at `first`.
template <class T, class Position>
void fillRangeExceptOrigin(const NativeArrayView<T>& view, Position first, Position last,
                           const T& value) {
  if (first == last) return;
  fillSubViewsExceptOrigin(view, first, first + 1, value);
  fillRange(view, first + 1, last, value);
}

template <class T>
void fillAll(const NativeArrayView<T>& view, const T& value) {
  view.visitPositions([&](auto first, auto last) { fillRange(view, first, last, value); });
}

template <class T>
void fillExceptOrigin(const NativeArrayView<T>& view, const T& value) {
  view.visitPositions(
      [&](auto first, auto last) { fillRangeExceptOrigin(view, first, last, value); });
}

// Converts Java elements onto the outermost level, as many as fit, and zeroes everything else.
template <class T, class J>
void copyIntoView(const NativeArrayView<T>& view, const J* source, jsize length) {
  const std::size_t count = std::min(view.length(), static_cast<unsigned>(length));
  view.visitPositions([&](auto first, auto last) {
    convertElements<T>(source, count, first);
    fillSubViewsExceptOrigin(view, first, first + count, T{});
    fillRange(view, first + count, last, T{});
  });
}

}  // namespace JConvert
