#include "jproxy/JClassProxy.h"

#include <vector>

#include "jproxy/JProxyLock.h"

namespace {

// Filled under JProxyLock, emptied without it.
std::vector<ClassProxyRegistry::Slot*> registeredSlots;

}  // namespace

JObjectRef JClassProxy::getClassLoader(JNIEnv* env) const {
  const JClassRef classClass(env, "java/lang/Class");
  jmethodID method =
      JProxyGetMethodID(env, classClass.getRef(), "getClassLoader", "()Ljava/lang/ClassLoader;");
  return JObjectRef::adopt(env, JProxyCallObjectMethod(env, cls_, method));
}

JClassProxy* ClassProxyRegistry::fill(JNIEnv* env, Slot& slot, const char* classPath,
                                      Factory factory) {
  const JProxyLock lock;
  if (JClassProxy* existing = slot.load()) return existing;
  const JClassRef cls(env, classPath);
  std::unique_ptr<JClassProxy> proxy = factory(env, cls.getRef());
  // The lookups ran the class's static initialiser, which may have come here on this very thread.
  if (JClassProxy* existing = slot.load()) return existing;
  registeredSlots.push_back(&slot);
  slot.store(proxy.get(), std::memory_order_release);
  return proxy.release();
}

void ClassProxyRegistry::disposeAll(JNIEnv* env) noexcept {
  for (Slot* slot : registeredSlots) {
    if (JClassProxy* proxy = slot->exchange(nullptr)) proxy->dispose(env);
  }
  registeredSlots.clear();
}
