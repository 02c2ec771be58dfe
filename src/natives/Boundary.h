// Where C++ ends and Java begins. Every native that can fail runs inside `guarded`.
#pragma once

#include <jni.h>

#include <type_traits>

// Made by javac from HMKRT.java: a native whose signature differs does not compile.
#include "com_hollowmere_toolbox_linkforge_internal_HMKRT.h"

// Inside a handler: leaves the C++ exception behind as a Java one. One that is pending wins.
void translateCurrentException(JNIEnv* env) noexcept;

// The body's result, or `neutral` when it throws.
template <class Body>
auto guarded(JNIEnv* env, std::invoke_result_t<Body> neutral, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    translateCurrentException(env);
    return neutral;
  }
}

template <class Body>
void guarded(JNIEnv* env, Body body) noexcept {
  try {
    body();
  } catch (...) {
    translateCurrentException(env);
  }
}
