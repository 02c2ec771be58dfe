// Ready-made Java exceptions, and the words for their messages. Each raise function returns what
// raiseJavaException returns, and none unwinds.
#pragma once

#include <jni.h>

#include <string>

// "unknown" for what is no class.
std::string typeNameOf(int classID);
// "[2,3,4]"; empty for no values.
std::string formatDims(const int* values, int n);
// A local reference for the caller, or null; it leaves nothing pending.
[[nodiscard]] jstring javaClassNameOf(JNIEnv* env, jobject object);

int raiseArrayStoreException(JNIEnv* env, const char* message);
int raiseCannotInitialize(JNIEnv* env, int classID, int withClassID);
int raiseCannotInitialize(JNIEnv* env, int classID, jobject withObject);
int raiseCannotInitialize(JNIEnv* env, jobject object, int withClassID);
int raiseNullPointerException(JNIEnv* env, const char* message);
int raiseIndexOutOfBoundsException(JNIEnv* env, const char* message);
int raiseIndexOutOfBoundsException(JNIEnv* env, int index, int size);
int raiseIndexOutOfBoundsException(JNIEnv* env, const int* subscripts, const int* dims, int n);
int raiseNegativeArraySizeException(JNIEnv* env, const char* message);
int raiseNegativeArraySizeException(JNIEnv* env, const int* dims, int n);
int raiseRuntimeException(JNIEnv* env, const char* message = "Internal Error");
int raiseHMException(JNIEnv* env, const char* message);
int raiseIllegalStateException(JNIEnv* env, const char* message);
