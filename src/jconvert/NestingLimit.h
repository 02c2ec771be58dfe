#pragma once

#include <jni.h>

#include "jproxy/JProxyThrow.h"

namespace JConvert {

// Java's own limit for an array type, which JNI does not enforce. It also bounds the recursion of
// the conversions, which an Object[] that contains itself would carry beyond any stack.
inline void checkNesting(JNIEnv* env, int levels) {
  constexpr int kMaxLevels = 255;
  if (levels <= kMaxLevels) return;
  fail<JIllegalArgumentException>(env, java::kIllegalArgumentException,
                                  "Java arrays can not be nested more than 255 levels deep");
}

}  // namespace JConvert
