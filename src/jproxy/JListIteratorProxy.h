#pragma once

#include <jni.h>

#include "jproxy/JObjectProxy.h"

class JListIteratorProxy : public JTypedProxy<JListIteratorClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  bool hasNext() const {
    return JProxyCallBooleanMethod(getEnv(), getRef(), classProxy().hasNext) != JNI_FALSE;
  }
  JObjectRef next() const {
    return JObjectRef::adopt(getEnv(),
                             JProxyCallObjectMethod(getEnv(), getRef(), classProxy().next));
  }
  // Replaces the element that next() returned last.
  void set(jobject value) const {
    JProxyCallVoidMethod(getEnv(), getRef(), classProxy().set, value);
  }
};
