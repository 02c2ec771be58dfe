// Boxed values. getValue<T> reads one as any of the eight primitive types.
#pragma once

#include <jni.h>

#include <type_traits>

#include "jproxy/BoxClassProxies.h"
#include "jproxy/JObjectProxy.h"

// Any Number, read through its own methods.
class JNumberProxy : public JTypedProxy<JNumberClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  template <class T>
  T getValue() const {
    if constexpr (std::is_same_v<T, jboolean>) {
      return convertElement<bool>(getValue<jdouble>());
    } else if constexpr (std::is_same_v<T, jchar>) {
      return toJava<jchar>(getValue<jint>());
    } else {
      return classProxy().read<T>(getEnv(), getRef());
    }
  }
};

// A Boolean or Character, whose one value is converted like an element.
template <class Primitive>
class JPlainBoxProxy : public JTypedProxy<JBoxClassProxy<Primitive>> {
 public:
  using JTypedProxy<JBoxClassProxy<Primitive>>::JTypedProxy;

  template <class T>
  T getValue() const {
    return toJava<T>(this->classProxy().read(this->getEnv(), this->getRef()));
  }
};

template <class T>
using JBoxProxy =
    std::conditional_t<std::is_same_v<T, jboolean> || std::is_same_v<T, jchar>, JPlainBoxProxy<T>,
                       JTypedProxy<JBoxClassProxy<T>, JNumberProxy>>;

template <class T>
class NewJBoxProxy : public JBoxProxy<T> {
 public:
  // Inlined: boxes come by the million, and scripts/bench.sh shows the call at a tenth of their
  // time.
  [[gnu::always_inline]] NewJBoxProxy(JNIEnv* env, T value) : JBoxProxy<T>(env, nullptr) {
    this->resetToNew(this->classProxy().constructor(), value);
  }
};

using JBooleanProxy = JBoxProxy<jboolean>;
using JByteProxy = JBoxProxy<jbyte>;
using JCharacterProxy = JBoxProxy<jchar>;
using JDoubleProxy = JBoxProxy<jdouble>;
using JFloatProxy = JBoxProxy<jfloat>;
using JIntegerProxy = JBoxProxy<jint>;
using JLongProxy = JBoxProxy<jlong>;
using JShortProxy = JBoxProxy<jshort>;

using NewJBooleanProxy = NewJBoxProxy<jboolean>;
using NewJByteProxy = NewJBoxProxy<jbyte>;
using NewJCharacterProxy = NewJBoxProxy<jchar>;
using NewJDoubleProxy = NewJBoxProxy<jdouble>;
using NewJFloatProxy = NewJBoxProxy<jfloat>;
using NewJIntegerProxy = NewJBoxProxy<jint>;
using NewJLongProxy = NewJBoxProxy<jlong>;
using NewJShortProxy = NewJBoxProxy<jshort>;
