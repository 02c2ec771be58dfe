#include "natives/StandaloneClassLoader.h"

#include <atomic>

#include "jproxy/JClassProxy.h"
#include "kelkrt.h"

namespace {

std::atomic<bool> isRegistered{false};

}  // namespace

void registerClassLoaderOf(JNIEnv* env, jclass cls) {
  const JObjectRef loader = JLocalClassProxy(env, cls).getClassLoader(env);
  kelSetStandaloneClassLoader(JProxyNewWeakGlobalRef(env, loader.getRef()),
                              JProxyDeleteWeakGlobalRef);
  isRegistered = true;
}

void withdrawClassLoader() noexcept {
  if (isRegistered.exchange(false)) kelSetStandaloneClassLoader(nullptr, nullptr);
}
