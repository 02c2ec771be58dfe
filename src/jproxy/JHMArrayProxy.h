// The Java objects that hold native arrays. A creating proxy consumes its array: the new object
// has it, or it is destroyed. Its scope is left as it is.
#pragma once

#include <jni.h>

#include "arrayaccess/ArrayHeader.h"
#include "jproxy/JObjectProxy.h"

using JHMArrayProxy = JTypedProxy<JHMArrayClassProxy>;
using JHMFunctionHandleProxy = JTypedProxy<JHMFunctionHandleClassProxy>;

class JHMBuiltinArrayProxy : public JTypedProxy<JHMBuiltinArrayClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  // It stays the Java object's.
  zuArray* getNativeArray() const;
};

// When typed, the subclass for the array's class; opaque and function-handle arrays are refused.
class NewJHMBuiltinArrayProxy : public JHMBuiltinArrayProxy {
 public:
  NewJHMBuiltinArrayProxy(JNIEnv* env, OwnedArray array, bool typed);
};

class NewJHMFunctionHandleProxy : public JHMFunctionHandleProxy {
 public:
  NewJHMFunctionHandleProxy(JNIEnv* env, OwnedArray array);
};

// Whichever member of the family suits the array, which may be null.
class NewJHMArrayProxy : public JHMArrayProxy {
 public:
  NewJHMArrayProxy(JNIEnv* env, OwnedArray array);
};

// A local reference to an HMArray over a shared-data copy; null stands for a 0-by-0 double array.
[[nodiscard]] jobject wrapAsHMArray(JNIEnv* env, const zuArray* array);
