// The singletons of Number and the eight box classes.
#pragma once

#include <jni.h>

#include <type_traits>

#include "jproxy/JClassProxy.h"
#include "jproxy/JavaNames.h"

// The method that reads a box as T, such as intValue.
template <class T>
class ValueMethod {
 public:
  // Looks the method up once, without parameters and with T as its result, so that later reads
  // only need the stored ID.
  ValueMethod(JNIEnv* env, jclass cls)
      : id_(JProxyGetMethodID(env, cls, kPrimitive<T>.valueMethod, signatureTo<T>("").c_str())) {}

  // The box must be an instance of the class given to the constructor, as nothing here checks it.
  // The method name and the call function come from the same table entry, so the JNI call fits the
  // method's return type.
  T operator()(JNIEnv* env, jobject box) const {
    return CheckedCall<kPrimitive<T>.call>()(env, box, id_);
  }

 private:
  // A method ID is not a reference: it needs no release and holds while its class stays loaded.
  jmethodID id_;
};

// Has one private base for each type that a Number can be read as, so the type picks the method at
// compile time. The IDs belong to Number, but the calls are virtual and reach the override of the
// actual class, be it Integer or BigDecimal.
class JNumberClassProxy final : public JSingletonClassProxy<JNumberClassProxy>,
                                ValueMethod<jbyte>,
                                ValueMethod<jdouble>,
                                ValueMethod<jfloat>,
                                ValueMethod<jint>,
                                ValueMethod<jlong>,
                                ValueMethod<jshort> {
 public:
  static constexpr char kClassPath[] = "java/lang/Number";

  JNumberClassProxy(JNIEnv* env, jclass cls)
      : JSingletonClassProxy(env, cls),
        ValueMethod<jbyte>(env, cls),
        ValueMethod<jdouble>(env, cls),
        ValueMethod<jfloat>(env, cls),
        ValueMethod<jint>(env, cls),
        ValueMethod<jlong>(env, cls),
        ValueMethod<jshort>(env, cls) {}

  template <class T>
  T read(JNIEnv* env, jobject number) const {
    // Naming the base is needed, since six bases have this operator. For a Double of 2.9, reading
    // a jint calls intValue and gives 2.
    return ValueMethod<T>::operator()(env, number);
  }
};

// What all eight boxes have.
template <class Proxy, class T>
class JBoxClassProxyBase : public JSingletonClassProxy<Proxy> {
 public:
  static constexpr const char* kClassPath = boxedClassNames<T>;

  // Both methods take one T. For jint the signatures are (I)Ljava/lang/String; for the static
  // toString and (I)V for the constructor.
  JBoxClassProxyBase(JNIEnv* env, jclass cls)
      : JSingletonClassProxy<Proxy>(env, cls),
        toString_(JProxyGetStaticMethodID(env, cls, "toString",
                                          signatureFrom<T>("Ljava/lang/String;").c_str())),
        constructor_(JProxyGetMethodID(env, cls, "<init>", signatureFrom<T>("V").c_str())) {}

  jmethodID constructor() const { return constructor_; }

  // Calls the static method, so no box is created for the value. The new text replaces what `out`
  // held, and the same `out` is returned for use in one expression.
  JObjectRef& toString(JNIEnv* env, JObjectRef& out, T value) const {
    out.reset(JProxyCallStaticObjectMethod(env, this->getClass(), toString_, value));
    return out;
  }

 private:
  jmethodID toString_;
  jmethodID constructor_;
};

// The six number boxes. A text that does not parse leaves NumberFormatException pending.
template <class T>
class JBoxClassProxy final : public JBoxClassProxyBase<JBoxClassProxy<T>, T> {
 public:
  JBoxClassProxy(JNIEnv* env, jclass cls)
      : JBoxClassProxyBase<JBoxClassProxy, T>(env, cls),
        parse_(JProxyGetStaticMethodID(env, cls, kPrimitive<T>.parseMethod,
                                       signatureTo<T>("Ljava/lang/String;").c_str())) {}

  // Result exists so that the assertion depends on the call: naming another type, as parseByte
  // does in the box of jint, fails to compile only where it is used.
  template <class Result = T>
  Result parse(JNIEnv* env, jstring text) const {
    static_assert(std::is_same_v<Result, T>, "a box class parses its own type");
    return CheckedCall<kPrimitive<T>.callStatic>()(env, this->getClass(), parse_, text);
  }

  // Under Java's names; each compiles for its own box only.
  jbyte parseByte(JNIEnv* env, jstring text) const { return parse<jbyte>(env, text); }
  jshort parseShort(JNIEnv* env, jstring text) const { return parse<jshort>(env, text); }
  jint parseInt(JNIEnv* env, jstring text) const { return parse<jint>(env, text); }
  jlong parseLong(JNIEnv* env, jstring text) const { return parse<jlong>(env, text); }
  jfloat parseFloat(JNIEnv* env, jstring text) const { return parse<jfloat>(env, text); }
  jdouble parseDouble(JNIEnv* env, jstring text) const { return parse<jdouble>(env, text); }

 private:
  jmethodID parse_;
};

// Boolean is not a Number, so it reads its own value. Its valueOf accepts any text, even null, and
// gives false for what is not "true", so no NumberFormatException arises.
template <>
class JBoxClassProxy<jboolean> final
    : public JBoxClassProxyBase<JBoxClassProxy<jboolean>, jboolean> {
 public:
  JBoxClassProxy(JNIEnv* env, jclass cls)
      : JBoxClassProxyBase(env, cls),
        valueOf_(JProxyGetStaticMethodID(env, cls, "valueOf",
                                         "(Ljava/lang/String;)Ljava/lang/Boolean;")),
        booleanValue_(env, cls) {}

  jboolean read(JNIEnv* env, jobject box) const { return booleanValue_(env, box); }

  JObjectRef& valueOf(JNIEnv* env, JObjectRef& out, jstring text) const {
    out.reset(JProxyCallStaticObjectMethod(env, getClass(), valueOf_, text));
    return out;
  }
  // True for the word "true" in any letter case.
  jboolean parseBoolean(JNIEnv* env, jstring text) const {
    // The box has to stay alive until its value is read, because read gets only the raw reference.
    JObjectRef box(env, nullptr);
    return read(env, valueOf(env, box, text).getRef());
  }

 private:
  jmethodID valueOf_;
  ValueMethod<jboolean> booleanValue_;
};

// Character is not a Number either, and Java has no method that parses a text into one, so this
// box only reads.
template <>
class JBoxClassProxy<jchar> final : public JBoxClassProxyBase<JBoxClassProxy<jchar>, jchar> {
 public:
  JBoxClassProxy(JNIEnv* env, jclass cls) : JBoxClassProxyBase(env, cls), charValue_(env, cls) {}

  jchar read(JNIEnv* env, jobject box) const { return charValue_(env, box); }

 private:
  ValueMethod<jchar> charValue_;
};

using JBooleanClassProxy = JBoxClassProxy<jboolean>;
using JByteClassProxy = JBoxClassProxy<jbyte>;
using JCharacterClassProxy = JBoxClassProxy<jchar>;
using JDoubleClassProxy = JBoxClassProxy<jdouble>;
using JFloatClassProxy = JBoxClassProxy<jfloat>;
using JIntegerClassProxy = JBoxClassProxy<jint>;
using JLongClassProxy = JBoxClassProxy<jlong>;
using JShortClassProxy = JBoxClassProxy<jshort>;

// The text that Java gives a primitive value.
template <class T>
void JProxyToString(JNIEnv* env, JObjectRef& out, T value) {
  JBoxClassProxy<T>::getInstance(env)->toString(env, out, value);
}

// checkStack relies on this for its call into Java and drops the text. Answering for jboolean
// without entering the JVM would take away its stack check.
template <class T>
JObjectRef toJavaString(JNIEnv* env, T value) {
  JObjectRef text(env, nullptr);
  JProxyToString(env, text, value);
  // The reference is detached from the local before the result adopts it, so that it has one owner
  // at a time.
  return JObjectRef::adopt(env, text.detach());
}
