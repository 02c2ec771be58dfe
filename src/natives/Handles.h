// Native pointers on their way from Java and to it.
#pragma once

#include <jni.h>

#include <memory>
#include <utility>

#include "arrayaccess/ArrayHeader.h"
#include "jproxy/JNativePtrProxy.h"

// It stays Java's. Null for the null handle; a null NativePtr raises NullPointerException.
template <class T>
T* pointerOf(JNIEnv* env, jobject handle) {
  return static_cast<T*>(JNativePtrProxy(env, handle).get());
}

inline zuArray* arrayOf(JNIEnv* env, jobject handle) { return pointerOf<zuArray>(env, handle); }

// A new NativePtr, whose receiver must destroy the thing. Without one, it is destroyed here.
template <class T, class Deleter>
[[nodiscard]] jobject newHandle(JNIEnv* env, std::unique_ptr<T, Deleter> owned) {
  NewJNativePtrProxy handle(env, owned.get());
  passToJava(std::move(owned));
  return handle.detach();
}

[[nodiscard]] inline jobject handToJava(JNIEnv* env, OwnedArray array) {
  return newHandle(env, withHolderScope(std::move(array)));
}
