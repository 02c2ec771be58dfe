/*
 * Reports the JNI version on loading, and on unloading withdraws the class loader before disposing
 * of the class proxies.
 */
#include <jni.h>

#include "jproxy/JClassProxy.h"
#include "natives/StandaloneClassLoader.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_4; }

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return;
  withdrawClassLoader();
  ClassProxyRegistry::disposeAll(static_cast<JNIEnv*>(env));
}

}  // extern "C"
