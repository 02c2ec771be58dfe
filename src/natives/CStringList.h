#pragma once

#include <jni.h>

#include <cstddef>
#include <vector>

#include "arrayaccess/SmallBuffer.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JStringProxy.h"

// A String[] as C strings, valid while the list lives; a null array is an empty list. It holds a
// local reference for each text, for which the caller makes room.
template <std::size_t N>
class CStringList {
 public:
  CStringList(JNIEnv* env, jobjectArray array) : items_(0) {
    const JObjectArrayProxy<JStringProxy> texts(env, array);
    const jsize length = texts.length();
    const char** item = items_.allocate(static_cast<unsigned>(length));
    // All at once: a proxy that is relocated releases the characters it had fetched.
    strings_.reserve(count());
    for (jsize i = 0; i < length; ++i) *item++ = strings_.emplace_back(texts[i]).utfChars();
  }

  unsigned count() const { return items_.count(); }
  const char* const* items() { return items_.data(); }

 private:
  SmallBuffer<const char*, N> items_;
  std::vector<JStringProxy> strings_;
};
