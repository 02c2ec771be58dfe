#pragma once

#include <jni.h>

#include <cstddef>
#include <type_traits>
#include <vector>

#include "jproxy/BoxClassProxies.h"
#include "jproxy/ClassProxies.h"
#include "jproxy/JObjectRef.h"

// A String, or null. Its characters are fetched on first use and last while it holds the string.
class JStringProxy : public JObjectRef {
 public:
  using ClassProxy = JStringClassProxy;

  JStringProxy(JNIEnv* env, jstring string) : JObjectRef(env, string) {}
  // The object must be a String.
  explicit JStringProxy(const JObjectRef& ref) : JObjectRef(ref) {}
  JStringProxy(const JStringProxy& other) : JObjectRef(other) {}
  ~JStringProxy() override { releaseCharacters(); }

  JStringProxy& operator=(jstring string);
  JStringProxy& operator=(const JStringProxy& other);
  JStringProxy& operator=(const char* modifiedUtf8);

  void release() noexcept override;
  [[nodiscard]] jstring detach() noexcept override;
  jstring getRef() const noexcept { return static_cast<jstring>(JObjectRef::getRef()); }

  // UTF-16, not terminated. Null and 0 for a null string.
  const jchar* chars();
  jsize length() const { return isNull() ? 0 : getEnv()->GetStringLength(getRef()); }

  // Modified UTF-8, terminated. Null and 0 for a null string.
  const char* utfChars();
  jsize utfLength() const { return isNull() ? 0 : getEnv()->GetStringUTFLength(getRef()); }

  // jboolean: whether it is the word "true". jchar: its first unit, or 0. A number: parsed as T,
  // failing that as a double, failing that as a long; then JNumberFormatException.
  template <class T>
  T getValue() {
    if constexpr (std::is_same_v<T, jboolean>) {
      return JBooleanClassProxy::getInstance(getEnv())->parseBoolean(getEnv(), getRef());
    } else if constexpr (std::is_same_v<T, jchar>) {
      return length() == 0 ? jchar{0} : *chars();
    } else {
      return parseAsFirstOf<T, T, jdouble, jlong>();
    }
  }

 private:
  void releaseCharacters() noexcept;

  template <class T, class Parsed, class... Fallbacks>
  T parseAsFirstOf() const {
    try {
      return toJava<T>(JBoxClassProxy<Parsed>::getInstance(getEnv())->parse(getEnv(), getRef()));
    } catch (const JProxyException&) {
      if (!JProxyIsPendingExceptionOfClass(getEnv(), java::kNumberFormatException)) throw;
    }
    if constexpr (sizeof...(Fallbacks) == 0) {
      throw JNumberFormatException();
    } else {
      getEnv()->ExceptionClear();
      return parseAsFirstOf<T, Fallbacks...>();
    }
  }

  const char* utfChars_ = nullptr;
  const jchar* chars_ = nullptr;
};

class NewJStringProxy : public JStringProxy {
 public:
  // For text from outside the JVM, see newOutsideText.
  NewJStringProxy(JNIEnv* env, const char* modifiedUtf8) : JStringProxy(env, nullptr) {
    JStringProxy::operator=(modifiedUtf8);
  }

  // One code unit for each element.
  template <class Iterator>
  NewJStringProxy(JNIEnv* env, Iterator first, Iterator last) : JStringProxy(env, nullptr) {
    const jsize count = toJavaLength(env, last - first);
    if constexpr (std::is_pointer_v<Iterator> && kKeepsBits<jchar, ElementOf<Iterator>>) {
      JObjectRef::reset(newString(env, reinterpret_cast<const jchar*>(first), count));
    } else {
      std::vector<jchar> units(static_cast<std::size_t>(count));
      convertElements<jchar>(first, units.size(), units.data());
      JObjectRef::reset(newString(env, units.data(), count));
    }
  }

 private:
  // A String that no JVM can hold raises OutOfMemoryError.
  static jstring newString(JNIEnv* env, const jchar* units, jsize count);
};
