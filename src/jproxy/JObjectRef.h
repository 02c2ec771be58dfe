#pragma once

#include <jni.h>

#include <utility>

#include "jproxy/CheckedCalls.h"

// Owns one local reference, or null. It belongs to one thread and one call of a native method.
class JObjectRef {
 public:
  // Takes a reference of its own; `object` stays the caller's.
  JObjectRef(JNIEnv* env, jobject object)
      : env_(env), ref_(object == nullptr ? nullptr : JProxyNewLocalRef(env, object)) {}
  JObjectRef(const JObjectRef& other) : JObjectRef(other.env_, other.ref_) {}

  // Takes over a reference that the caller owns, such as the result of a JNI call.
  static JObjectRef adopt(JNIEnv* env, jobject reference) noexcept {
    return {env, reference, Adopted()};
  }

  // The new reference exists before the old one goes, so self-assignment is safe.
  JObjectRef& operator=(jobject object) {
    reset(JProxyNewLocalRef(env_, object));
    return *this;
  }
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  JObjectRef& operator=(const JObjectRef& other) { return *this = other.ref_; }

  virtual ~JObjectRef() { JObjectRef::release(); }

  // Deletes the reference now.
  virtual void release() noexcept {
    if (ref_ != nullptr) env_->DeleteLocalRef(std::exchange(ref_, nullptr));
  }
  // Gives the reference to the caller.
  [[nodiscard]] virtual jobject detach() noexcept { return std::exchange(ref_, nullptr); }
  // Releases, then adopts.
  virtual void reset(jobject reference) {
    release();
    ref_ = reference;
  }

  JNIEnv* getEnv() const noexcept { return env_; }
  jobject getRef() const noexcept { return ref_; }
  bool isNull() const noexcept { return ref_ == nullptr; }

 protected:
  struct Adopted {};
  JObjectRef(JNIEnv* env, jobject reference, Adopted) noexcept : env_(env), ref_(reference) {}

 private:
  JNIEnv* env_;
  jobject ref_;
};

// A class, looked up by its JNI name.
class JClassRef : public JObjectRef {
 public:
  JClassRef(JNIEnv* env, const char* className)
      : JObjectRef(env, env->FindClass(className), Adopted()) {
    if (isNull()) throw JClassNotFoundException();
  }
  using JObjectRef::operator=;

  jclass getRef() const noexcept { return static_cast<jclass>(JObjectRef::getRef()); }
};
