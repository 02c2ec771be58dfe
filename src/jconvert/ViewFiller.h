// The visitor that writes Java data into a view: nesting level k along native level k, surplus
// values dropped, and zero wherever the data does not reach. Handles stay null throughout.
#pragma once

#include <jni.h>

#include <utility>

#include "jconvert/JavaMirror.h"
#include "jconvert/JavaValueWalker.h"
#include "jconvert/NestingLimit.h"
#include "jconvert/ViewFill.h"

namespace JConvert {

template <class T>
class OuterLevelRange;

// The view must span at least one element.
template <class T>
class ViewFiller {
 public:
  explicit ViewFiller(const NativeArrayView<T>* view) : view_(view) {}

  OuterLevelRange<T> outerLevel(const JObjectArrayProxy<JObjectProxy>& array) const {
    checkStack(array.getEnv(), view_->levels());
    return OuterLevelRange<T>(view_);
  }
  OuterLevelRange<T> outerLevel(jsize /*length*/) const { return OuterLevelRange<T>(view_); }

  void putScalar(const JObjectProxy& value) const {
    *view_->data() = scalarValueAs<T>(value);
    fillExceptOrigin(*view_, T{});
  }
  void putString(JStringProxy&& text) const { putRow(text.chars(), text.length()); }
  template <class J>
  void putArray(JPrimitiveArrayProxy<J> array) const {
    putRow(array.begin(), array.length());
  }

 private:
  template <class J>
  void putRow(const J* values, jsize length) const {
    if constexpr (!kIsHandle<T>) copyIntoView(*view_, values, length);
  }

  const NativeArrayView<T>* view_;
};

// The positions of a view's outermost level that are still to be written.
template <class T>
class OuterLevelRange {
 public:
  explicit OuterLevelRange(const NativeArrayView<T>* view)
      : view_(view), current_(view->begin()), end_(view->end()) {}

  bool putElement(const JObjectProxy& element, bool charMode, JavaStringConverter toText) {
    if (current_ == end_) return true;
    if (view_->hasSubLevels()) {
      const NativeArrayView<T> below = view_->subView(current_.pointer());
      walkJavaValue(ViewFiller<T>(&below), element, charMode, toText);
    } else {
      *current_ = element.isNull() ? T{} : scalarValueAs<T>(element);
    }
    ++current_;
    return false;
  }

  bool putString(JStringProxy&& text) {
    if (current_ == end_) return true;
    if (view_->hasSubLevels()) {
      const NativeArrayView<T> below = view_->subView(current_.pointer());
      ViewFiller<T>(&below).putString(std::move(text));
    } else {
      *current_ = text.isNull() ? T{} : scalarValueAs<T>(JObjectProxy(text));
    }
    ++current_;
    return false;
  }

  void zeroFillRest() const { fillRange(*view_, current_, end_, T{}); }

 private:
  const NativeArrayView<T>* view_;
  StridedIterator<T> current_;
  StridedIterator<T> end_;
};

}  // namespace JConvert
