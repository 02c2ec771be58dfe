// What keeps the recursion of the conversions within the stack.
#pragma once

#include <jni.h>

#include "jproxy/BoxClassProxies.h"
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

// For each level of a recursion, counted from 1 at either end. A JVM promises a native only a few
// pages of stack, but on any call into Java it promises them anew or raises StackOverflowError.
// Boolean.toString is static, so nobody overrides it, and it allocates nothing.
inline void checkStack(JNIEnv* env, int level) {
  constexpr int kLevelsPerCheck = 16;
  if (level % kLevelsPerCheck == 0) toJavaString(env, jboolean{});
}

}  // namespace JConvert
