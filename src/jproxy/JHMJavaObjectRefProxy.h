#pragma once

#include <jni.h>

#include "arrayaccess/ArrayHeader.h"
#include "jproxy/JObjectProxy.h"

class JHMJavaObjectRefProxy : public JTypedProxy<JHMJavaObjectRefClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  JObjectRef get() const {
    return JObjectRef::adopt(getEnv(),
                             JProxyCallObjectMethod(getEnv(), getRef(), classProxy().get));
  }
};

// Wraps the Java object in an opaque array, or stays null when there is none. The array goes.
class NewJHMJavaObjectRefProxy : public JHMJavaObjectRefProxy {
 public:
  NewJHMJavaObjectRefProxy(JNIEnv* env, OwnedArray opaque);
};
