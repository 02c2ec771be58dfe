#include <mutex>
#include <utility>

#include "kelkrt.h"
#include "kelkrt_testing.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

struct ClassLoader {
  jweak reference;
  kelReferenceDeleter deleter;
};

std::mutex loaderMutex;
ClassLoader classLoader{};

// Found at run time: the JVM is in the process already, and linking would tie us to one JDK.
void* findInJvm(const char* name) {
#ifdef _WIN32
  return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("jvm.dll"), name));
#else
  return dlsym(RTLD_DEFAULT, name);
#endif
}

// Null on a thread that Java does not know.
JNIEnv* currentEnv() {
  static const auto getVms =
      reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(findInJvm("JNI_GetCreatedJavaVMs"));
  JavaVM* vm = nullptr;
  jsize count = 0;
  void* env = nullptr;
  if (getVms != nullptr && getVms(&vm, 1, &count) == JNI_OK && count == 1) {
    vm->GetEnv(&env, JNI_VERSION_1_4);
  }
  return static_cast<JNIEnv*>(env);
}

void deleteGlobalReference(void* reference) {
  JNIEnv* env = currentEnv();
  if (env != nullptr && reference != nullptr) env->DeleteGlobalRef(static_cast<jobject>(reference));
}

}  // namespace

zuArray* kelJObject2tJava(jobject globalReference) noexcept {
  return zuCreateOpaque(globalReference, deleteGlobalReference);
}

jobject kelTJava2jObject(const zuArray* array) noexcept {
  auto* held = static_cast<jobject>(zuGetOpaquePayload(array));
  JNIEnv* env = currentEnv();
  if (env == nullptr || held == nullptr) return nullptr;
  jobject reference = env->NewGlobalRef(held);
  if (reference == nullptr && !env->ExceptionCheck()) {
    if (jclass error = env->FindClass("java/lang/OutOfMemoryError")) {
      env->ThrowNew(error, "No room for a global reference");
      env->DeleteLocalRef(error);
    }
  }
  return reference;
}

void kelSetStandaloneClassLoader(jweak loader, kelReferenceDeleter deleter) noexcept {
  const std::lock_guard lock(loaderMutex);
  const ClassLoader previous = std::exchange(classLoader, {loader, deleter});
  JNIEnv* env = currentEnv();
  if (env != nullptr && previous.reference != nullptr) previous.deleter(env, previous.reference);
}

bool kelTestHasClassLoader() {
  const std::lock_guard lock(loaderMutex);
  return classLoader.reference != nullptr;
}
