#pragma once

#include <jni.h>

#include <cstddef>
#include <type_traits>
#include <utility>

#include "arrayaccess/ClassDispatch.h"
#include "jproxy/ClassProxies.h"
#include "jproxy/JArrayProxy.h"
#include "jproxy/JavaPrimitives.h"

// A T[], pinned when its elements are first touched. What is written to them reaches Java at the
// latest when the proxy gives up the array.
template <class T>
class JPrimitiveArrayProxy : public JArrayProxy {
 public:
  using ClassProxy = JPrimitiveArrayClassProxy<T>;
  using Traits = JPrimitiveArrayTraits<T>;

  using JArrayProxy::JArrayProxy;
  // A copy starts unpinned.
  JPrimitiveArrayProxy(const JPrimitiveArrayProxy& other) : JArrayProxy(other) {}
  JPrimitiveArrayProxy& operator=(const JPrimitiveArrayProxy&) = delete;
  ~JPrimitiveArrayProxy() override { releaseElements(); }

  void release() noexcept override {
    releaseElements();
    JObjectRef::release();
  }
  [[nodiscard]] JavaArrayOf<T> detach() noexcept override {
    releaseElements();
    return static_cast<JavaArrayOf<T>>(JObjectRef::detach());
  }
  JavaArrayOf<T> getRef() const noexcept {
    return static_cast<JavaArrayOf<T>>(JObjectRef::getRef());
  }

  // Pins. A null array throws JNullPointerException with no Java exception pending.
  void elements() {
    if (pinned_ != nullptr) return;
    if (isNull()) throw JNullPointerException();
    pinned_ = Traits::getArrayElements(getEnv(), getRef());
    if (pinned_ == nullptr) failOutOfMemory(getEnv());
  }
  void releaseElements() noexcept {
    if (pinned_ == nullptr) return;
    Traits::releaseArrayElements(getEnv(), getRef(), std::exchange(pinned_, nullptr));
  }

  T* begin() {
    elements();
    return pinned_;
  }
  T* end() { return begin() + length(); }
  T& operator[](jsize i) { return begin()[i]; }

  template <class Iterator>
  jsize rangeLength(Iterator first, Iterator last) const {
    return toJavaLength(getEnv(), last - first);
  }

  // Converts native elements into the start of the array, which must have room for them.
  template <class Iterator>
  void assign(Iterator first, Iterator last) {
    const jsize count = rangeLength(first, last);
    if constexpr (std::is_pointer_v<Iterator> && kIsBlockType<ElementOf<Iterator>>) {
      releaseElements();
      if (count == 0) return;
      Traits::setArrayRegion(getEnv(), getRef(), 0, count, reinterpret_cast<const T*>(first));
    } else {
      convertElements<JavaElement<T>>(first, static_cast<std::size_t>(count), begin());
    }
  }

 private:
  // The sources that go to Java in one region copy. The 32-bit integers are not among them, since
  // jint is a type of its own on Windows.
  template <class Source>
  static constexpr bool kIsBlockType =
      kIsNumeric<Source>&& kKeepsBits<JavaElement<T>, Source> && !std::is_same_v<T, jint>;

  T* pinned_ = nullptr;
};

template <class T>
class NewJPrimitiveArrayProxy : public JPrimitiveArrayProxy<T> {
 public:
  // All zero.
  NewJPrimitiveArrayProxy(JNIEnv* env, jsize n) : JPrimitiveArrayProxy<T>(env, nullptr) {
    allocate(n);
  }

  // From pointers, strided iterators or one stretch of a sparse walk.
  template <class Iterator>
  NewJPrimitiveArrayProxy(JNIEnv* env, Iterator first, Iterator last)
      : JPrimitiveArrayProxy<T>(env, nullptr) {
    init(first, last);
  }

  NewJPrimitiveArrayProxy(JNIEnv* env, jsize n, const char* bytes)
      : NewJPrimitiveArrayProxy(env, bytes, bytes + n) {
    static_assert(std::is_same_v<T, jbyte>);
  }

  void allocate(jsize n) {
    this->reset(JPrimitiveArrayTraits<T>::newArray(this->getEnv(), n));
    if (this->isNull()) failOutOfMemory(this->getEnv());
  }

  template <class Iterator>
  void init(Iterator first, Iterator last) {
    allocate(this->rangeLength(first, last));
    this->assign(first, last);
  }
};
