// NativePtr, the one way in which a native pointer crosses into Java.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>

#include "jproxy/JObjectProxy.h"

// The long holds the whole pointer, zero-extended; a 32-bit build ignores its high half.
class JNativePtrProxy : public JTypedProxy<JNativePtrClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  void* get() const {
    const jlong address = JProxyCallLongMethod(getEnv(), getRef(), classProxy().get);
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
  }

  // Holds a new NativePtr from now on.
  void resetToPointer(const void* pointer) {
    resetToNew(classProxy().constructor,
               static_cast<jlong>(reinterpret_cast<std::uintptr_t>(pointer)));
  }
};

class NewJNativePtrProxy : public JNativePtrProxy {
 public:
  NewJNativePtrProxy(JNIEnv* env, const void* pointer) : JNativePtrProxy(env, nullptr) {
    resetToPointer(pointer);
  }
};

// Ends native ownership, once a Java object holds the address.
template <class T, class Deleter>
void passToJava(std::unique_ptr<T, Deleter> owned) noexcept {
  [[maybe_unused]] const T* javas = owned.release();
}
