// The machine-dependent half of jni.h for 32-bit Windows, which a Linux JDK does not ship.
#pragma once

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

using jbyte = signed char;
using jint = long;
using jlong = long long;
