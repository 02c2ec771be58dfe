// libkelkrt, the component runtime: all that other code may know of it.
#pragma once

#include <jni.h>

#include <cstddef>
#include <iosfwd>

#include "zu.h"

#if !defined(_WIN32)
#define KEL_API __attribute__((visibility("default")))
#elif defined(kelkrt_EXPORTS)
#define KEL_API __declspec(dllexport)
#else
#define KEL_API __declspec(dllimport)
#endif

struct kelComponentData;
struct kelComponentOptions;
struct kelInstance;
struct kelPrintHandler;

using kelErrorHandler = int (*)(const char* text);
using kelReferenceDeleter = void (*)(JNIEnv* env, jobject reference);
using kelTexts = const char* const*;

// Where a component's archive comes from.
enum kelArchiveMode : int { kArchiveInStream = 0, kArchiveAtLocation = 1 };

extern "C" {

// The arguments describe the component and are read during the call only. Null on failure.
KEL_API kelComponentData* kelCreateComponentData(const char* arg0, const char* arg1,
                                                 const char* arg2, const char* arg3, kelTexts arg4,
                                                 unsigned count4, kelTexts arg5, unsigned count5,
                                                 kelTexts arg6, unsigned count6, kelTexts arg7,
                                                 unsigned count7, kelTexts arg8, unsigned count8,
                                                 const char* arg9, const char* arg10,
                                                 kelTexts arg11, unsigned count11) noexcept;
KEL_API void kelDestroyComponentData(kelComponentData* data) noexcept;

// An archive is UTF-8 text, one function name a line; a length of -1 reads it to its end. The
// stream must outlive the options. Without one, an instance has all functions. Null on failure.
KEL_API kelComponentOptions* kelCreateComponentOptions(bool flag, int mode, const char* location,
                                                       std::istream* archive, int length) noexcept;
KEL_API void kelDestroyComponentOptions(kelComponentOptions* options) noexcept;

// Says why it failed through the internal error handler.
KEL_API bool kelInitializeComponentInstanceEx(kelInstance** instance, kelComponentData* data,
                                              kelComponentOptions* options, int setting1,
                                              int setting2, int setting3, kelPrintHandler* error,
                                              kelPrintHandler* output) noexcept;
KEL_API void kelSetInternalErrorHandler(kelErrorHandler handler) noexcept;

// Here and below, a null or terminated instance is refused.
KEL_API bool kelTerminateInstance(kelInstance** instance) noexcept;
KEL_API void kelKillAllFigures(kelInstance* instance) noexcept;
KEL_API void kelWaitForFiguresToDie(kelInstance* instance) noexcept;
// The youngest living instance, or null.
KEL_API kelInstance* kelGetActiveKRT() noexcept;

// The inputs stay the caller's, and whatever is put into the output slots becomes the caller's.
KEL_API bool kelFeval(kelInstance* instance, const char* name, int nargout, zuArray** outputs,
                      int nargin, zuArray** inputs) noexcept;
// About the calling thread's last failed evaluation.
KEL_API const char* kelGetLastErrorMessage(kelInstance* instance) noexcept;
KEL_API int kelGetStackTrace(kelInstance* instance, char*** lines) noexcept;
KEL_API void kelFreeStackTrace(char*** lines, int count) noexcept;

// Takes over the global reference, also when it fails and returns null.
KEL_API zuArray* kelJObject2tJava(jobject globalReference) noexcept;
// A new global reference for the caller to delete. Null when the array holds no object, and with a
// Java exception pending on failure.
KEL_API jobject kelTJava2jObject(const zuArray* array) noexcept;
// Keeps the reference until the next call, and then hands it to the deleter that came with it.
KEL_API void kelSetStandaloneClassLoader(jweak loader, kelReferenceDeleter deleter) noexcept;

// The stream is "out" or "err".
KEL_API kelPrintHandler* kelGetJavaSystemPrintHandler(const char* stream) noexcept;
KEL_API void kelSetDefaultPrintHandlers(kelPrintHandler* output, kelPrintHandler* error) noexcept;
KEL_API void kelAddCanonicalPathMacro(const char* macro, const char* path) noexcept;

// Both give the number of inhibitions now in force.
KEL_API int kelInhibitShutdown() noexcept;
KEL_API int kelUninhibitShutdown() noexcept;
KEL_API bool kelIsStandaloneMode() noexcept;
KEL_API bool kelIsKxc() noexcept;

// One recursive mutex for the process. Both give 0, except -1 for a release by a non-holder.
KEL_API int kelAcquireMutex() noexcept;
KEL_API int kelReleaseMutex() noexcept;

KEL_API int kelHashNBytes(unsigned seed, std::size_t count, const void* bytes) noexcept;

// 0 when the text was set; it may be null.
KEL_API int kelcppArrayToString(const zuArray* array, char** text) noexcept;
KEL_API void kelcppFreeString(char* text) noexcept;

}  // extern "C"
