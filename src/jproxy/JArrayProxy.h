#pragma once

#include <jni.h>

#include "jproxy/JObjectRef.h"

// Any Java array, or null.
class JArrayProxy : public JObjectRef {
 public:
  JArrayProxy(JNIEnv* env, jarray array) : JObjectRef(env, array) {}
  // The object must be an array, of the type that a subclass stands for.
  explicit JArrayProxy(const JObjectRef& ref) : JObjectRef(ref) {}

  // 0 for null.
  jsize length() const {
    return isNull() ? 0 : getEnv()->GetArrayLength(static_cast<jarray>(getRef()));
  }
};
