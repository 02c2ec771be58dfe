// The life of a component instance.

#include <memory>
#include <optional>

#include "jproxy/JStringProxy.h"
#include "jproxy/ModifiedUtf8.h"
#include "kelkrt.h"
#include "natives/ArchiveStream.h"
#include "natives/Boundary.h"
#include "natives/ErrorCapture.h"
#include "natives/Handles.h"
#include "natives/StandaloneClassLoader.h"

namespace {

constexpr jint kNoLength = -1;

struct DestroyOptions {
  void operator()(kelComponentOptions* options) const { kelDestroyComponentOptions(options); }
};
using OwnedOptions = std::unique_ptr<kelComponentOptions, DestroyOptions>;

struct TerminateInstance {
  void operator()(kelInstance* instance) const { kelTerminateInstance(&instance); }
};
using OwnedInstance = std::unique_ptr<kelInstance, TerminateInstance>;

OwnedInstance initialise(JNIEnv* env, kelComponentData* data, const OwnedOptions& options) {
  kelPrintHandler* error = kelGetJavaSystemPrintHandler("err");
  kelPrintHandler* output = kelGetJavaSystemPrintHandler("out");
  kelSetDefaultPrintHandlers(output, error);

  const ErrorCapture capture;
  kelInstance* created = nullptr;
  const bool succeeded =
      kelInitializeComponentInstanceEx(&created, data, options.get(), 1, 2, 4, error, output);
  OwnedInstance instance(succeeded ? created : nullptr);
  // The runtime took a failed read for the end of the archive, and may have been content with it.
  unwindIfPending(env);
  if (!succeeded) fail(env, java::kHMException, toModifiedUtf8(capture.text().c_str()).c_str());
  return instance;
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT__1kelInitializeComponentInstance(
    JNIEnv* env, jclass cls, jobject componentData, jboolean flag, jstring extractLocation,
    jobject archive, jint archiveLength) {
  return guarded(env, nullptr, [&] {
    registerClassLoaderOf(env, cls);
    JStringProxy locationText(env, extractLocation);
    const char* location = flag != JNI_FALSE ? "" : locationText.utfChars();
    if (location == nullptr) fail(env, java::kHMException, "No valid extract location specified");

    std::optional<ArchiveStream> source;
    if (archive != nullptr) {
      source.emplace(env, archive);
    } else if (archiveLength != kNoLength) {
      fail(env, java::kHMException, "KAF InputStream is null");
    }
    const OwnedOptions options(
        kelCreateComponentOptions(flag != JNI_FALSE, source ? kArchiveInStream : kArchiveAtLocation,
                                  location, source ? source->stream() : nullptr, archiveLength));
    if (options == nullptr) fail(env, java::kHMException, "Failed to create kelComponentOptions");

    return newHandle(env,
                     initialise(env, pointerOf<kelComponentData>(env, componentData), options));
  });
}

JNIEXPORT jboolean JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT__1kelTerminateInstance(JNIEnv* env, jclass,
                                                                            jobject handle) {
  return guarded(env, false, [&] {
    auto* instance = pointerOf<kelInstance>(env, handle);
    kelKillAllFigures(instance);
    return kelTerminateInstance(&instance);
  });
}

JNIEXPORT void JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT__1kelWaitForFiguresToDie(JNIEnv* env, jclass,
                                                                              jobject handle) {
  guarded(env, [&] { kelWaitForFiguresToDie(pointerOf<kelInstance>(env, handle)); });
}

JNIEXPORT jobject JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_kelGetActiveKRT(JNIEnv* env, jclass) {
  return guarded(env, nullptr, [&] { return NewJNativePtrProxy(env, kelGetActiveKRT()).detach(); });
}

}  // extern "C"
