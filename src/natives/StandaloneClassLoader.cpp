#include "natives/StandaloneClassLoader.h"

#include <atomic>

#include "jproxy/JClassProxy.h"
#include "kelkrt.h"

namespace {

// Those that the runtime has not handed back. It has one loader for the process, so none is left
// once another copy of this library has registered its own.
std::atomic<int> lentReferences{0};

void takeBack(JNIEnv* env, jweak reference) noexcept {
  JProxyDeleteWeakGlobalRef(env, reference);
  if (reference != nullptr) --lentReferences;
}

}  // namespace

void registerClassLoaderOf(JNIEnv* env, jclass cls) {
  const JObjectRef loader = JLocalClassProxy(env, cls).getClassLoader(env);
  jweak reference = JProxyNewWeakGlobalRef(env, loader.getRef());
  if (reference != nullptr) ++lentReferences;
  kelSetStandaloneClassLoader(reference, takeBack);
}

void withdrawClassLoader() noexcept {
  if (lentReferences != 0) kelSetStandaloneClassLoader(nullptr, nullptr);
}
