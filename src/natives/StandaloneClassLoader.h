// Tells the runtime which class loader to find Java classes with.
#pragma once

#include <jni.h>

void registerClassLoaderOf(JNIEnv* env, jclass cls);

// The runtime keeps a function of ours to release the loader with, and may outlive this library.
// A loader that another copy of the library has registered since stays. It takes no lock, as it
// runs at unloading, and the runtime can't test and set at once: a registration of another copy
// that lands between the two is withdrawn too, and that copy's next initialisation registers again.
void withdrawClassLoader() noexcept;
