// A Java class and its method ids, looked up once for the process.
#pragma once

#include <jni.h>

#include <atomic>
#include <memory>

#include "jproxy/JObjectRef.h"

class JProxyDisposable {
 public:
  virtual ~JProxyDisposable() = default;
  virtual void dispose(JNIEnv* env) noexcept = 0;
};

// Holds the class weakly: a strong reference would keep its loader, and so this library, forever.
class JClassProxy : public JProxyDisposable {
 public:
  JClassProxy(JNIEnv* env, jclass cls) : cls_(JProxyNewWeakGlobalRef(env, cls)), env_(env) {}
  JClassProxy(const JClassProxy&) = delete;
  JClassProxy& operator=(const JClassProxy&) = delete;
  ~JClassProxy() override { JProxyDeleteWeakGlobalRef(env_, cls_); }

  template <class Proxy>
  static std::unique_ptr<JClassProxy> create(JNIEnv* env, jclass cls) {
    return std::make_unique<Proxy>(env, cls);
  }

  // Destroys the proxy on the calling thread, which need not be the one that created it.
  void dispose(JNIEnv* env) noexcept override {
    env_ = env;
    delete this;
  }

  jclass getClass() const noexcept { return static_cast<jclass>(cls_); }
  // Holds null for a class of the bootstrap loader.
  JObjectRef getClassLoader(JNIEnv* env) const;

 private:
  jweak cls_;
  JNIEnv* env_;
};

// For the class that a native method is handed; it lives on the stack and is not registered.
class JLocalClassProxy final : public JClassProxy {
 public:
  using JClassProxy::JClassProxy;
};

// Knows every singleton, so that they can all go when the library is unloaded.
class ClassProxyRegistry {
 public:
  using Slot = std::atomic<JClassProxy*>;
  using Factory = std::unique_ptr<JClassProxy> (*)(JNIEnv*, jclass);

  // Returns the slot's proxy, which it creates under the lock unless another call got there first.
  // A failure leaves the slot empty for the next attempt.
  static JClassProxy* fill(JNIEnv* env, Slot& slot, const char* classPath, Factory factory);

  // Only while no native method of this copy can run, as when its class loader is gone: readers of
  // the slots take no lock, and neither does this. The JVM unloads while every library load of the
  // process waits, so waiting here for a holder of the runtime's mutex could hang the process.
  static void disposeAll(JNIEnv* env) noexcept;
};

// Gives Proxy, which names its class in kClassPath, its one instance.
template <class Proxy>
class JSingletonClassProxy : public JClassProxy {
 public:
  using JClassProxy::JClassProxy;

  static const Proxy* getInstance(JNIEnv* env) {
    const JClassProxy* proxy = slot_.load(std::memory_order_acquire);
    if (proxy == nullptr) {
      proxy = ClassProxyRegistry::fill(env, slot_, Proxy::kClassPath, create<Proxy>);
    }
    JProxyAssert(!env->IsSameObject(proxy->getClass(), nullptr),
                 "A required class has been garbage collected!");
    return static_cast<const Proxy*>(proxy);
  }

 private:
  static inline ClassProxyRegistry::Slot slot_{nullptr};
};
