// The one traversal of a Java value. Measuring and filling both use it, so the shape that was
// measured is the shape that gets written.
#pragma once

#include <jni.h>

#include <cstdint>
#include <type_traits>

#include "jproxy/BoxClassProxies.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JObjectProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "jproxy/JStringProxy.h"

namespace JConvert {

// A walk holds a value, its array proxy and an element on every level.
inline void ensureCapacityToWalk(JNIEnv* env, int levels) {
  constexpr int kReferencesPerLevel = 3;
  JProxyEnsureLocalCapacity(env, std::int64_t{kReferencesPerLevel} * levels);
}

// The text of a value, for char mode.
class JavaStringConverter {
 public:
  explicit JavaStringConverter(JNIEnv* env) : env_(env) {}

  template <class T, class = JavaArrayOf<T>>
  JObjectRef operator()(T primitive) const {
    return toJavaString(env_, primitive);
  }
  JObjectRef operator()(const JObjectProxy& object) const {
    return JObjectRef::adopt(env_, object.isNull() ? nullptr : object.toString());
  }

 private:
  JNIEnv* env_;
};

template <class J, class Visitor>
void walkPrimitiveArray(Visitor visitor, const JObjectProxy& value, bool charMode,
                        JavaStringConverter toText) {
  if constexpr (!std::is_same_v<J, jchar>) {
    if (charMode) {
      JPrimitiveArrayProxy<J> array(value);
      const jsize length = array.length();
      auto level = visitor.outerLevel(length);
      for (jsize i = 0; i < length; ++i) {
        if (level.putString(JStringProxy(toText(array[i])))) break;
      }
      return level.zeroFillRest();
    }
  }
  visitor.putArray(JPrimitiveArrayProxy<J>(value));
}

// Not inlined: the recursion would carry its large frame through every level of a thread's stack.
template <class Visitor>
[[gnu::noinline]] void walkLeaf(Visitor visitor, const JObjectProxy& value, bool charMode,
                                JavaStringConverter toText) {
  const bool wasArray =
      anyPrimitive<jchar, jboolean, jbyte, jdouble, jfloat, jint, jlong, jshort>([&](auto zero) {
        if (!value.isInstanceOf<JPrimitiveArrayClassProxy<decltype(zero)>>()) return false;
        walkPrimitiveArray<decltype(zero)>(visitor, value, charMode, toText);
        return true;
      });
  if (wasArray) return;
  if (!charMode || value.isInstanceOf<JCharacterClassProxy>()) {
    visitor.putScalar(value);
  } else if (value.isInstanceOf<JStringClassProxy>()) {
    visitor.putString(JStringProxy(value));
  } else {
    visitor.putString(JStringProxy(toText(value)));
  }
}

// Tells the visitor what the value is, with one of:
//
//   outerLevel(array)   an Object[]; its level gets putElement for each element, and recurses
//   outerLevel(length)  in char mode, a primitive array but char[]; its level gets putString
//   putArray            any other primitive array
//   putString           in char mode, the text of any other object but a Character
//   putScalar           anything else but null
//
// A level returns true once it is full, and gets zeroFillRest at the end either way.
template <class Visitor>
void walkJavaValue(Visitor visitor, JObjectProxy value, bool charMode, JavaStringConverter toText) {
  if (value.isNull()) return;
  if (!value.isInstanceOf<JObjectArrayClassProxy>()) {
    return walkLeaf(visitor, value, charMode, toText);
  }
  const JObjectArrayProxy<JObjectProxy> array(value);
  auto level = visitor.outerLevel(array);
  for (jsize i = 0; i < array.length(); ++i) {
    if (level.putElement(array[i], charMode, toText)) break;
  }
  level.zeroFillRest();
}

}  // namespace JConvert
