#include "jproxy/ClassProxies.h"

namespace {

constexpr JoinedName kToNativePtrSignature{"()L", JNativePtrClassProxy::kClassPath, ";"};

}  // namespace

JObjectClassProxy::JObjectClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      toString(JProxyGetMethodID(env, cls, "toString", "()Ljava/lang/String;")) {}

JListIteratorClassProxy::JListIteratorClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      hasNext(JProxyGetMethodID(env, cls, "hasNext", "()Z")),
      next(JProxyGetMethodID(env, cls, "next", "()Ljava/lang/Object;")),
      set(JProxyGetMethodID(env, cls, "set", "(Ljava/lang/Object;)V")) {}

JInputStreamClassProxy::JInputStreamClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls), read(JProxyGetMethodID(env, cls, "read", "([B)I")) {}

JNativePtrClassProxy::JNativePtrClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      constructor(JProxyGetMethodID(env, cls, "<init>", "(J)V")),
      get(JProxyGetMethodID(env, cls, "get", "()J")) {}

JHMBuiltinArrayClassProxy::JHMBuiltinArrayClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      constructor(JProxyGetMethodID(env, cls, "<init>", kFromNativePtrSignature.c_str())),
      getValue(JProxyGetMethodID(env, cls, "getValue", kToNativePtrSignature.c_str())) {}

JHMFunctionHandleClassProxy::JHMFunctionHandleClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      constructor(JProxyGetMethodID(env, cls, "<init>", kFromNativePtrSignature.c_str())) {}

JHMJavaObjectRefClassProxy::JHMJavaObjectRefClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      constructor(JProxyGetMethodID(env, cls, "<init>", "(Ljava/lang/Object;)V")),
      get(JProxyGetMethodID(env, cls, "get", "()Ljava/lang/Object;")) {}

JHMExceptionClassProxy::JHMExceptionClassProxy(JNIEnv* env, jclass cls)
    : JSingletonClassProxy(env, cls),
      constructor(
          JProxyGetMethodID(env, cls, "<init>", "(Ljava/lang/String;[Ljava/lang/String;I)V")) {}
