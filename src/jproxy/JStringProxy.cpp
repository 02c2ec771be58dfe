#include "jproxy/JStringProxy.h"

#include <algorithm>
#include <utility>

JStringProxy& JStringProxy::operator=(jstring string) {
  JObjectRef::operator=(string);
  return *this;
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
JStringProxy& JStringProxy::operator=(const JStringProxy& other) { return *this = other.getRef(); }

JStringProxy& JStringProxy::operator=(const char* modifiedUtf8) {
  reset(JProxyNewStringUTF(getEnv(), modifiedUtf8));
  return *this;
}

void JStringProxy::release() noexcept {
  releaseCharacters();
  JObjectRef::release();
}

// JNI wants the characters back together with their string, so they can't outlast it here.
jstring JStringProxy::detach() noexcept {
  releaseCharacters();
  return static_cast<jstring>(JObjectRef::detach());
}

const jchar* JStringProxy::chars() {
  if (chars_ == nullptr && !isNull()) chars_ = JProxyGetStringChars(getEnv(), getRef());
  return chars_;
}

const char* JStringProxy::utfChars() {
  if (utfChars_ == nullptr && !isNull()) utfChars_ = JProxyGetStringUTFChars(getEnv(), getRef());
  return utfChars_;
}

void JStringProxy::releaseCharacters() noexcept {
  if (utfChars_ != nullptr) {
    getEnv()->ReleaseStringUTFChars(getRef(), std::exchange(utfChars_, nullptr));
  }
  if (chars_ != nullptr) getEnv()->ReleaseStringChars(getRef(), std::exchange(chars_, nullptr));
}

// A JVM may keep a String in one byte array, of one byte for each unit while all of them are
// Latin-1, else of two, and its NewString may double the count without looking, which wraps. So
// past 2^30 - 1 units only a Latin-1 text goes to the JVM, and the units are looked at only then.
jstring NewJStringProxy::newString(JNIEnv* env, const jchar* units, jsize count) {
  constexpr jsize kMostWideUnits = (jsize{1} << 30) - 1;
  if (count > kMostWideUnits &&
      std::any_of(units, units + count, [](jchar unit) { return unit > 0xFF; })) {
    fail<JOutOfMemoryException>(env, java::kOutOfMemoryError,
                                "Too many characters for a Java String");
  }
  return JProxyNewString(env, units, count);
}
