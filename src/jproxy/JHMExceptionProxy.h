#pragma once

#include <jni.h>

#include "jproxy/JObjectProxy.h"

class JHMExceptionProxy : public JTypedProxy<JHMExceptionClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  jthrowable getRef() const noexcept { return static_cast<jthrowable>(JObjectRef::getRef()); }
};

class NewJHMExceptionProxy : public JHMExceptionProxy {
 public:
  NewJHMExceptionProxy(JNIEnv* env, jstring message, jobjectArray stackTrace, jint depth)
      : JHMExceptionProxy(env, nullptr) {
    resetToNew(classProxy().constructor, message, stackTrace, depth);
  }
};
