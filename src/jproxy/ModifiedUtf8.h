#pragma once

#include <jni.h>

#include <string>

#include "jproxy/JStringProxy.h"

// Makes text from outside fit for JNI, which corrupts anything but modified UTF-8: a four-byte
// sequence becomes its surrogate pair and a malformed byte U+FFFD. Valid modified UTF-8 passes
// unchanged, and null is the empty text.
std::string toModifiedUtf8(const char* text);

inline NewJStringProxy newOutsideText(JNIEnv* env, const char* text) {
  return {env, toModifiedUtf8(text).c_str()};
}
