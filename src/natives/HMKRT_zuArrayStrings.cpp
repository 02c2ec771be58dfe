// An array as text.

#include <memory>

#include "jconvert/FlatData.h"
#include "jconvert/NestedData.h"
#include "jproxy/ModifiedUtf8.h"
#include "kelkrt.h"
#include "natives/ArgumentChecks.h"

namespace {

// The array must not be null. A 1 by n dense char array passes, while a char matrix or column goes
// to displayTextOf.
bool isRowOfText(const zuArray* array) {
  return array->classWord == kCharClass && array->dimensionCount == 2 &&
         array->get_dimensions()[0] == 1 && !isSparse(array);
}

jstring displayTextOf(JNIEnv* env, const zuArray* array) {
  char* text = nullptr;
  if (kelcppArrayToString(array, &text) != 0) fail(env, java::kRuntimeException);
  // Owned before the Java string is made, so the text is released with kelcppFreeString even if
  // making that string throws.
  const std::unique_ptr<char, void (*)(char*)> owned(text, kelcppFreeString);
  return newOutsideText(env, text).detach();
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToString(
    JNIEnv* env, jclass, jobject handle) {
  return guarded(env, nullptr, [&] {
    const zuArray* array = arrayOf(env, handle);
    // An empty char array ends here too, so it reads as "[]" and not as an empty string.
    if (array == nullptr || zuIsEmpty(array)) return NewJStringProxy(env, "[]").detach();
    // A text row is read directly as UTF-16 characters, without the runtime's display formatting.
    return isRowOfText(array) ? JConvert::getTypedData<java::String, char16_t>(env, array, true)
                              : displayTextOf(env, array);
  });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuArrayToStringArray(
    JNIEnv* env, jclass, jobject handle, jboolean real) {
  return readPart<JConvert::toJavaArrayAs<java::String>>(env, handle, real);
}

}  // extern "C"
