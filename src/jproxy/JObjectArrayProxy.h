// Java arrays of objects, whose elements are seen through the proxy type E.
#pragma once

#include <jni.h>

#include <type_traits>

#include "jproxy/JArrayProxy.h"

// An element, which stores any new value that it is given. Its array must outlive it.
template <class E>
class JObjectArrayElementProxy : public E {
 public:
  // Takes the reference out of `element`.
  JObjectArrayElementProxy(JObjectRef&& element, const JArrayProxy* array, jsize index)
      : E(element.getEnv(), nullptr), array_(array), index_(index) {
    E::reset(element.detach());
  }
  JObjectArrayElementProxy(const JObjectArrayElementProxy&) = default;

  JObjectArrayElementProxy& operator=(jobject value) {
    JObjectRef::operator=(value);
    return *this;
  }
  JObjectArrayElementProxy& operator=(const JObjectRef& value) { return *this = value.getRef(); }
  // Takes the other's value, not its place.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  JObjectArrayElementProxy& operator=(const JObjectArrayElementProxy& other) {
    return *this = other.getRef();
  }
  template <class Text = E, class = std::enable_if_t<std::is_assignable_v<Text&, const char*>>>
  JObjectArrayElementProxy& operator=(const char* modifiedUtf8) {
    Text::operator=(modifiedUtf8);
    return *this;
  }

  // When the store fails it keeps its old value, and deletes the reference it was given.
  void reset(jobject reference) override {
    JObjectRef value = JObjectRef::adopt(this->getEnv(), reference);
    JProxySetObjectArrayElement(array_->getEnv(), static_cast<jobjectArray>(array_->getRef()),
                                index_, reference);
    E::reset(value.detach());
  }

 private:
  const JArrayProxy* array_;
  jsize index_;
};

template <class E>
class JObjectArrayProxy : public JArrayProxy {
 public:
  using JArrayProxy::JArrayProxy;

  [[nodiscard]] jobjectArray detach() noexcept override {
    return static_cast<jobjectArray>(JObjectRef::detach());
  }
  jobjectArray getRef() const noexcept { return static_cast<jobjectArray>(JObjectRef::getRef()); }

  JObjectArrayElementProxy<E> operator[](jsize i) const {
    return {JObjectRef::adopt(getEnv(), JProxyGetObjectArrayElement(getEnv(), getRef(), i)), this,
            i};
  }

  // `value` stays the caller's.
  void set(jsize i, jobject value) { JProxySetObjectArrayElement(getEnv(), getRef(), i, value); }
};

// Its elements start out null.
template <class E>
class NewJObjectArrayProxy : public JObjectArrayProxy<E> {
 public:
  // The element class is that of E.
  NewJObjectArrayProxy(JNIEnv* env, jsize length)
      : NewJObjectArrayProxy(env, E::ClassProxy::getInstance(env)->getClass(), length) {}
  NewJObjectArrayProxy(JNIEnv* env, const char* elementClassName, jsize length)
      : NewJObjectArrayProxy(env, JClassRef(env, elementClassName).getRef(), length) {}

  // Stores makeElement(i), a new local reference, at each index in turn, and holds one at a time.
  template <class MakeElement>
  NewJObjectArrayProxy& generate(MakeElement makeElement) {
    for (jsize i = 0; i < length_; ++i) {
      this->set(i, JObjectRef::adopt(this->getEnv(), makeElement(i)).getRef());
    }
    return *this;
  }

 private:
  NewJObjectArrayProxy(JNIEnv* env, jclass elementClass, jsize length)
      : JObjectArrayProxy<E>(env, nullptr), length_(length) {
    this->reset(JProxyNewObjectArray(env, length, elementClass));
  }

  jsize length_;
};
