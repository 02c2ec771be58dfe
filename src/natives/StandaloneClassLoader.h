// Tells the runtime which class loader to find Java classes with.
#pragma once

#include <jni.h>

void registerClassLoaderOf(JNIEnv* env, jclass cls);

// The runtime keeps a function of ours to release the loader with, and may outlive this library.
// A loader that another copy of the library has registered since stays.
void withdrawClassLoader() noexcept;
