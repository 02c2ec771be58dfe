#pragma once

#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

#include "arrayaccess/SmallBuffer.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JStringProxy.h"

// A String[] as C strings, valid while the list lives; a null array is an empty list. Each text is
// copied and its reference let go before the next, so that memory alone bounds the length: a JVM
// may grant far fewer local references than a list has texts.
template <std::size_t N>
class CStringList {
 public:
  CStringList(JNIEnv* env, jobjectArray array) : items_(0) {
    const JObjectArrayProxy<JStringProxy> texts(env, array);
    const jsize length = texts.length();
    const char** item = items_.allocate(static_cast<unsigned>(length));
    // All at once: a copy that moved would leave its pointer behind.
    copies_.reserve(count());
    for (jsize i = 0; i < length; ++i, ++item) {
      auto text = texts[i];
      if (!text.isNull()) *item = copies_.emplace_back(text.utfChars()).c_str();
    }
  }

  unsigned count() const { return items_.count(); }
  const char* const* items() { return items_.data(); }

 private:
  SmallBuffer<const char*, N> items_;
  std::vector<std::string> copies_;
};
