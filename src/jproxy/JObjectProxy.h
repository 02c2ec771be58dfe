#pragma once

#include <jni.h>

#include "jproxy/ClassProxies.h"
#include "jproxy/JObjectRef.h"

// Any Java object, or null. Calling a method on null raises NullPointerException.
class JObjectProxy : public JObjectRef {
 public:
  using ClassProxy = JObjectClassProxy;

  JObjectProxy(JNIEnv* env, jobject object)
      : JObjectRef(env, object), objectClass_(JObjectClassProxy::getInstance(env)) {}
  explicit JObjectProxy(const JObjectRef& ref) : JObjectProxy(ref.getEnv(), ref.getRef()) {}

  // As in JNI, null is an instance of every class.
  template <class OfClassProxy>
  bool isInstanceOf() const {
    return getEnv()->IsInstanceOf(getRef(), OfClassProxy::getInstance(getEnv())->getClass()) ==
           JNI_TRUE;
  }

  // A local reference for the caller; null when the object's toString() returns null.
  [[nodiscard]] jstring toString() const {
    return static_cast<jstring>(JProxyCallObjectMethod(getEnv(), getRef(), objectClass_->toString));
  }

  // Reads a Number, String, Boolean or Character as the primitive T; any other object as 0.
  template <class T>
  T valueAs() const;

 private:
  const JObjectClassProxy* objectClass_;
};

// An object known to be of one class, together with that class's singleton.
template <class OfClassProxy, class Base = JObjectProxy>
class JTypedProxy : public Base {
 public:
  using ClassProxy = OfClassProxy;

  JTypedProxy(JNIEnv* env, jobject object)
      : Base(env, object), classProxy_(OfClassProxy::getInstance(env)) {}
  explicit JTypedProxy(const JObjectRef& ref) : JTypedProxy(ref.getEnv(), ref.getRef()) {}

 protected:
  const OfClassProxy& classProxy() const { return *classProxy_; }

  template <class... Arguments>
  void resetToNew(jmethodID constructor, Arguments... arguments) {
    this->reset(
        JProxyNewObject(this->getEnv(), classProxy_->getClass(), constructor, arguments...));
  }

 private:
  const OfClassProxy* classProxy_;
};
