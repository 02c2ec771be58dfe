// Serialisation, and the comparison and hash that are defined by it.

#include <cstring>
#include <utility>

#include "jproxy/JPrimitiveArrayProxy.h"
#include "kelkrt.h"
#include "natives/ArgumentChecks.h"

namespace {

// Owns the serialised row for as long as the object lives. bytes() points into that row, so the
// pointer must not outlive the object, and failed() has to be asked before bytes() or size(),
// which use the row without testing it.
class Serialised {
 public:
  explicit Serialised(const zuArray* array) : row_(zuSerialize(array)) {}

  bool failed() const { return row_ == nullptr; }
  const char* bytes() const { return elementData<char>(row_.get(), true); }
  unsigned size() const { return zuGetN(row_.get()); }

 private:
  OwnedArray row_;
};

bool hasKnownClass(const zuArray* array) {
  // The null test has to come first, as classOf is then given a real array.
  return array != nullptr && classOf(array) != kUnknownClass;
}

template <class T>
jint order(T a, T b) {
  // A plain a - b would wrap for unsigned sizes: 2 and 5 give 0 - 1 = -1 here.
  return (a > b) - (a < b);
}

// The null array first, then those of class 0, then the shorter serialisation, then by its bytes.
jint compareArrays(JNIEnv* env, jobject handleA, jobject handleB) {
  const zuArray* a = arrayOf(env, handleA);
  const zuArray* b = arrayOf(env, handleB);
  if (a == nullptr || b == nullptr) return order(a != nullptr, b != nullptr);
  if (!hasKnownClass(a) || !hasKnownClass(b)) return order(hasKnownClass(a), hasKnownClass(b));

  const Serialised first(a);
  // A failed serialisation gives a result other than 0, so zuIsIdentical doesn't take it for
  // equality.
  if (first.failed()) return -1;
  const Serialised second(b);
  if (second.failed()) return 1;
  // memcmp reads first.size() bytes from both rows, so it may run only once the sizes agree.
  if (first.size() != second.size()) return order(first.size(), second.size());
  // memcmp promises no more than a sign, which order() reduces to -1, 0 or 1.
  return order(std::memcmp(first.bytes(), second.bytes(), first.size()), 0);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCompareArray(
    JNIEnv* env, jclass, jobject a, jobject b) {
  return guarded(env, 0, [&] { return compareArrays(env, a, b); });
}

JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuIsIdentical(
    JNIEnv* env, jclass, jobject a, jobject b) {
  // Two null references are identical, and a single one is identical to nothing. A NativePtr that
  // holds a null address goes on to compareArrays instead.
  if (a == nullptr || b == nullptr) return a == b;
  return guarded(env, false, [&] { return compareArrays(env, a, b) == 0; });
}

JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetHashValue(
    JNIEnv* env, jclass, jobject handle) {
  return guarded(env, 0, [&] {
    const zuArray* array = arrayOf(env, handle);
    if (!hasKnownClass(array)) return 0;
    const Serialised serialised(array);
    // Arrays that compare as equal have the same bytes and so the same hash. Null, class 0 and a
    // failed serialisation share the hash 0.
    return serialised.failed() ? 0 : kelHashNBytes(0, serialised.size(), serialised.bytes());
  });
}

JNIEXPORT jbyteArray JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSerialize(
    JNIEnv* env, jclass, jobject handle) {
  return guarded(env, nullptr, [&] {
    const zuArray* array = arrayOf(env, handle);
    // zuDeserialize turns no bytes into a 0 by 0 array of unknown class, so a null array doesn't
    // come back as null.
    if (!hasKnownClass(array)) return NewJPrimitiveArrayProxy<jbyte>(env, 0).detach();
    const Serialised serialised(array);
    // No bytes would read back as an empty array.
    if (serialised.failed()) fail(env, java::kRuntimeException, "Unable to serialize native array");
    const jsize size = toJavaLength(env, serialised.size());
    return NewJPrimitiveArrayProxy<jbyte>(env, size, serialised.bytes()).detach();
  });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuDeserialize(
    JNIEnv* env, jclass, jbyteArray serialised) {
  if (serialised == nullptr) return nullptr;
  return guarded(env, nullptr, [&] {
    JPrimitiveArrayProxy<jbyte> bytes(env, serialised);
    const auto size = static_cast<unsigned>(bytes.length());
    if (size == 0)
      return handToJava(env, OwnedArray(zuCreateNumericMatrix_730(0, 0, kUnknownClass, kReal)));
    OwnedArray array(zuDeserialize(bytes.begin(), size));
    return array == nullptr ? nullptr : handToJava(env, std::move(array));
  });
}

}  // extern "C"
