// Nested Java arrays of J over native elements of T, one level for each dimension, so that
// a[i][j][k] is the element (i, j, k). They hold one local reference on each level.
#pragma once

#include <jni.h>

#include <cstddef>
#include <string>
#include <type_traits>

#include "arrayaccess/NativeArrayView.h"
#include "arrayaccess/SparseDataView.h"
#include "jconvert/Leaves.h"
#include "jconvert/NestingLimit.h"

namespace JConvert {

// The Java levels of a nest over `dimensions` native dimensions. A row of text is one String, so
// that nest has one level less.
template <class J>
constexpr int javaLevels(int dimensions) {
  return dimensions - static_cast<int>(std::is_same_v<J, java::String>);
}

// The array of a level that spans `levels` dimensions, two or more, its elements still null.
template <class J>
NewJObjectArrayProxy<JObjectProxy> newLevel(JNIEnv* env, int levels, unsigned length) {
  const int extraBrackets = javaLevels<J>(levels) - 2;
  const std::string elementClass = extraBrackets < 0
                                       ? stringClassName
                                       : std::string(static_cast<std::size_t>(extraBrackets), '[') +
                                             arrayClassSignatures<J>.c_str();
  return {env, elementClass.c_str(), toJavaLength(env, length)};
}

template <class J, class T>
[[nodiscard]] jobject newNestedJavaArray(JNIEnv* env, const NativeArrayView<T>& view) {
  if (!view.hasSubLevels()) {
    return view.visitPositions(
        [&](auto first, auto last) { return newJavaArrayFromRange<J>(env, first, last); });
  }
  checkStack(env, view.levels());
  const auto below = [&](jsize i) {
    T* position = (view.begin() + static_cast<std::size_t>(i)).pointer();
    return newNestedJavaArray<J, T>(env, view.subView(position));
  };
  return newLevel<J>(env, view.levels(), view.length()).generate(below).detach();
}

// Always rows by columns, with zero where nothing is stored.
template <class J, class T>
[[nodiscard]] jobject newNestedJavaArrayFromSparse(JNIEnv* env, const SparseDataView<T>& view,
                                                   bool real) {
  SparseRowMajorState<T> walk = real ? view.realRowMajor() : view.imagRowMajor();
  const auto nextRow = [&](jsize) {
    const SparseRowMajorIterator<T> first(&walk);
    return newJavaArrayFromRange<J>(env, first, first + view.cols());
  };
  return newLevel<J>(env, 2, view.rows()).generate(nextRow).detach();
}

}  // namespace JConvert
