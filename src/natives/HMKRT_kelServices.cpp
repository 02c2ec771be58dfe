// The runtime's process-wide services, and the environment.

#include <cstdlib>

#include "jproxy/JStringProxy.h"
#include "jproxy/ModifiedUtf8.h"
#include "kelkrt.h"
#include "natives/Boundary.h"

extern "C" {

JNIEXPORT void JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_kelAddCanonicalPathMacro(JNIEnv* env, jclass,
                                                                              jstring macro,
                                                                              jstring path) {
  guarded(env, [&] {
    requireNonNull(env, macro, "macro is null");
    requireNonNull(env, path, "path is null");
    kelAddCanonicalPathMacro(JStringProxy(env, macro).utfChars(),
                             JStringProxy(env, path).utfChars());
  });
}

JNIEXPORT jstring JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_getenv(JNIEnv* env, jclass, jstring name) {
  return guarded(env, nullptr, [&] {
    requireNonNull(env, name, "name is null");
    return newOutsideText(env, std::getenv(JStringProxy(env, name).utfChars())).detach();
  });
}

JNIEXPORT jint JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_kelInhibitShutdown(JNIEnv*, jclass) {
  return kelInhibitShutdown();
}

JNIEXPORT jint JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_kelUninhibitShutdown(JNIEnv*, jclass) {
  return kelUninhibitShutdown();
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_lock(JNIEnv*, jclass) {
  return kelAcquireMutex();
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_unlock(JNIEnv*,
                                                                                   jclass) {
  return kelReleaseMutex();
}

JNIEXPORT jboolean JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_kelIsStandaloneMode(JNIEnv*, jclass) {
  return kelIsStandaloneMode();
}

JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_kelIsKxc(JNIEnv*,
                                                                                         jclass) {
  return kelIsKxc();
}

}  // extern "C"
