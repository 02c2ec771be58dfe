// The singletons of the Java classes that the library uses, boxes aside. Each looks its method ids
// up in the order of its fields, and can't be made when the class lacks any of them.
#pragma once

#include <jni.h>

#include "jproxy/JClassProxy.h"
#include "jproxy/JavaNames.h"

struct JObjectClassProxy final : JSingletonClassProxy<JObjectClassProxy> {
  static constexpr char kClassPath[] = "java/lang/Object";
  JObjectClassProxy(JNIEnv* env, jclass cls);

  jmethodID toString;
};

struct JStringClassProxy final : JSingletonClassProxy<JStringClassProxy> {
  static constexpr const char* kClassPath = stringClassName;
  using JSingletonClassProxy::JSingletonClassProxy;
};

struct JObjectArrayClassProxy final : JSingletonClassProxy<JObjectArrayClassProxy> {
  static constexpr char kClassPath[] = "[Ljava/lang/Object;";
  using JSingletonClassProxy::JSingletonClassProxy;
};

template <class T>
struct JPrimitiveArrayClassProxy final : JSingletonClassProxy<JPrimitiveArrayClassProxy<T>> {
  static constexpr const char* kClassPath = arrayClassSignatures<T>.c_str();
  using JSingletonClassProxy<JPrimitiveArrayClassProxy>::JSingletonClassProxy;
};

struct JListIteratorClassProxy final : JSingletonClassProxy<JListIteratorClassProxy> {
  static constexpr char kClassPath[] = "java/util/ListIterator";
  JListIteratorClassProxy(JNIEnv* env, jclass cls);

  jmethodID hasNext;
  jmethodID next;
  jmethodID set;
};

struct JInputStreamClassProxy final : JSingletonClassProxy<JInputStreamClassProxy> {
  static constexpr char kClassPath[] = "java/io/InputStream";
  JInputStreamClassProxy(JNIEnv* env, jclass cls);

  jmethodID read;
};

struct JNativePtrClassProxy final : JSingletonClassProxy<JNativePtrClassProxy> {
  static constexpr char kClassPath[] = "com/hollowmere/toolbox/linkforge/internal/NativePtr";
  JNativePtrClassProxy(JNIEnv* env, jclass cls);

  jmethodID constructor;
  jmethodID get;
};

// Of the constructor that every holder of a native array has.
inline constexpr JoinedName kFromNativePtrSignature{"(L", JNativePtrClassProxy::kClassPath, ";)V"};

struct JHMArrayClassProxy final : JSingletonClassProxy<JHMArrayClassProxy> {
  static constexpr const char* kClassPath = java::HMArray::kClassPath;
  using JSingletonClassProxy::JSingletonClassProxy;
};

struct JHMBuiltinArrayClassProxy final : JSingletonClassProxy<JHMBuiltinArrayClassProxy> {
  static constexpr char kClassPath[] = "com/hollowmere/toolbox/linkforge/HMBuiltinArray";
  JHMBuiltinArrayClassProxy(JNIEnv* env, jclass cls);

  jmethodID constructor;
  jmethodID getValue;
};

struct JHMFunctionHandleClassProxy final : JSingletonClassProxy<JHMFunctionHandleClassProxy> {
  static constexpr char kClassPath[] = "com/hollowmere/toolbox/linkforge/HMFunctionHandle";
  JHMFunctionHandleClassProxy(JNIEnv* env, jclass cls);

  jmethodID constructor;
};

struct JHMJavaObjectRefClassProxy final : JSingletonClassProxy<JHMJavaObjectRefClassProxy> {
  static constexpr char kClassPath[] = "com/hollowmere/toolbox/linkforge/HMJavaObjectRef";
  JHMJavaObjectRefClassProxy(JNIEnv* env, jclass cls);

  jmethodID constructor;
  jmethodID get;
};

struct JHMExceptionClassProxy final : JSingletonClassProxy<JHMExceptionClassProxy> {
  static constexpr const char* kClassPath = java::kHMException;
  JHMExceptionClassProxy(JNIEnv* env, jclass cls);

  jmethodID constructor;
};
