/*
 * Copies flat Java data into one part of a native array. The array's class fixes the element type,
 * and the copy then tries one kind of Java source after another: the matching primitive array, a
 * String for text, an array of boxes, and for numbers the other primitive arrays. An attempt
 * returns false when the data has another class, so that the next can run; the exception follows
 * the last.
 */
#include "jconvert/SetData.h"

#include <algorithm>
#include <type_traits>

#include "jconvert/DataChecks.h"
#include "jconvert/JavaMirror.h"
#include "jproxy/BoxProxies.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "jproxy/JStringProxy.h"

namespace JConvert {
namespace {

constexpr char kWrongType[] = "Can not convert data from Java type";
constexpr char kNoNumber[] = "Object array must contain java.lang.Number";

// Five Java values for three slots give 3. Two values give 2, and the third slot keeps its old
// content.
unsigned overlap(jsize length, unsigned capacity) {
  return std::min(static_cast<unsigned>(length), capacity);
}

template <class E, class J>
bool tryCopyPrimitiveArray(const JObjectProxy& data, unsigned capacity, E* destination) {
  if (!data.isInstanceOf<JPrimitiveArrayClassProxy<J>>()) return false;
  JPrimitiveArrayProxy<J> array(data);
  convertElements<E>(array.begin(), overlap(array.length(), capacity), destination);
  return true;
}

bool tryCopyString(const JObjectProxy& data, unsigned capacity, char16_t* destination) {
  if (!data.isInstanceOf<JStringClassProxy>()) return false;
  JStringProxy text(data);
  convertElements<char16_t>(text.chars(), overlap(text.length(), capacity), destination);
  return true;
}

template <class E>
bool tryCopyBoxes(const JObjectProxy& data, unsigned capacity, E* destination) {
  using Box = std::conditional_t<kIsNumeric<E>, JNumberProxy, JBoxProxy<JavaMirror<E>>>;
  // Integer[], String[] and int[][] all pass this test, since each is an Object[] to Java, so the
  // elements need a check of their own.
  if (!data.isInstanceOf<JObjectArrayClassProxy>()) return false;
  const JObjectArrayProxy<Box> array(data);
  const auto checked = [&](const Box& box) -> const Box& {
    if (box.isNull() || !box.template isInstanceOf<typename Box::ClassProxy>()) {
      fail(data.getEnv(), java::kIllegalArgumentException, kIsNumeric<E> ? kNoNumber : kWrongType);
    }
    return box;
  };

  const jsize length = array.length();
  const auto count = static_cast<jsize>(overlap(length, capacity));
  // A numeric array judges by element 0 even when it has room for none.
  const jsize tested = kIsNumeric<E> && length > 0 ? std::max<jsize>(count, 1) : count;
  // Checks the elements before the first write, so a bad one found here leaves the destination as
  // it was. With length 5 and capacity 3 it tests elements 0 to 2 and ignores the rest.
  for (jsize i = 0; i < tested; ++i) checked(array[i]);
  // Tested again: Java code runs in between, and a call on the wrong class would crash the JVM.
  for (jsize i = 0; i < count; ++i) {
    destination[i] = convertElement<E>(checked(array[i]).template getValue<JavaMirror<E>>());
  }
  return true;
}

template <class E>
void copyJavaData(const JObjectProxy& data, unsigned count, E* destination) {
  // The argument only carries the type J; its value is not used.
  const auto tryPrimitives = [&](auto zero) {
    return tryCopyPrimitiveArray<E, decltype(zero)>(data, count, destination);
  };
  if (tryPrimitives(JavaMirror<E>{})) return;
  if constexpr (std::is_same_v<E, char16_t>) {
    if (tryCopyString(data, count, destination)) return;
  }
  if (tryCopyBoxes(data, count, destination)) return;
  if constexpr (kIsNumeric<E>) {
    // boolean[] and char[] are not in this list, so they do not count as numbers here.
    if (anyPrimitive<jbyte, jdouble, jfloat, jint, jlong, jshort>(tryPrimitives)) return;
  }
  fail(data.getEnv(), java::kIllegalArgumentException, kWrongType);
}

template <class E>
void setTypedData(JNIEnv* env, zuArray* array, jobject data, bool real) {
  // An empty array has no imaginary block even when it was made complex.
  if (!zuIsEmpty(array)) checkImaginaryAccess(env, array, real);
  E* destination = requireData<E>(env, array, real);
  // With a count of 0 nothing is copied, but data of a wrong class still throws.
  copyJavaData(JObjectProxy(env, data), storedElementCount(array), destination);
}

}  // namespace

void setData(JNIEnv* env, zuArray* array, jobject data, bool real) {
  visitValueClass(
      classOf(array),
      [&](auto element) { setTypedData<typename decltype(element)::type>(env, array, data, real); },
      [&] {
        fail(env, java::kUnsupportedOperationException,
             "setData/setImagData not supported for TARNEX arrays of this type.");
      });
}

}  // namespace JConvert
