// Single elements, by zero-based linear index. A value crosses through the Java mirror type of the
// array's class, so the uint8 255 reads as -1.0, and 256.0 stores a logical false.

#include <limits>
#include <type_traits>

#include "arrayaccess/SparseDataView.h"
#include "jconvert/ElementObjects.h"
#include "jconvert/JavaMirror.h"
#include "natives/ArgumentChecks.h"

namespace {

using JConvert::JavaMirror;

zuArray* checkedArrayOf(JNIEnv* env, jobject handle, jint index, bool real,
                        const char* nullMessage) {
  zuArray* array = arrayOf(env, handle);
  if (array == nullptr) fail(env, java::kRuntimeException, nullMessage);
  checkImaginaryAccess(env, array, real);
  checkElementIndex(env, index, array);
  return array;
}

// Where the element lies in the data; empty when a sparse array does not store it.
UntypedSparseView::Range findElement(zuArray* array, jint index) {
  const auto position = static_cast<unsigned>(index);
  if (isSparse(array)) return UntypedSparseView(array).find(position);
  return {position, position + 1};
}

template <class T>
T getElementAt(JNIEnv* env, jobject handle, jint index, bool real) noexcept {
  return guarded(env, T{}, [&] {
    zuArray* array =
        checkedArrayOf(env, handle, index, real, "zuGet<TYPE>At failed: NULL array pointer");
    const auto found = findElement(array, index);
    if (found.empty()) return T{};
    if (found.first > unsigned{std::numeric_limits<jint>::max()}) {
      fail(env, java::kIndexOutOfBoundsException, "zuGet<TYPE>At failed: bad_numeric_cast");
    }
    return visitValueClass(
        classOf(array),
        [&](auto element) {
          using E = typename decltype(element)::type;
          return toJava<T>(toJava<JavaMirror<E>>(requireData<E>(env, array, real)[found.first]));
        },
        [&]() -> T {
          fail(env, java::kRuntimeException, "zuGet<TYPE>At failed: unsupported class");
        });
  });
}

template <class E, class V>
E toElement(JNIEnv* env, V value) {
  if constexpr (std::is_same_v<V, jobject>) {
    requireNonNull(env, value, "value is null");
    return JConvert::scalarValueAs<E>(JObjectProxy(env, value));
  } else {
    return convertElement<E>(toJava<JavaMirror<E>>(value));
  }
}

template <class E>
void storeElement(JNIEnv* env, zuArray* array, jint index, E value, bool real) {
  E* data = requireData<E>(env, array, real);
  if (!isSparse(array)) {
    data[index] = value;
  } else if (!SparseDataView<E>(array).setAt(static_cast<unsigned>(index), value, real)) {
    failOutOfMemory(env);
  }
}

template <class V>
void setElementAt(JNIEnv* env, jobject handle, jint index, V value, bool real) noexcept {
  guarded(env, [&] {
    zuArray* array = checkedArrayOf(env, handle, index, real, "zuSetAt failed: NULL array pointer");
    visitValueClass(
        classOf(array),
        [&](auto element) {
          storeElement(env, array, index, toElement<typename decltype(element)::type>(env, value),
                       real);
        },
        [&] { fail(env, java::kRuntimeException, "zuSetAt failed: unsupported class"); });
  });
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetObjectAt(
    JNIEnv* env, jclass, jobject handle, jint index, jboolean real) {
  return guarded(env, nullptr, [&] {
    zuArray* array = checkedArrayOf(env, handle, index, real, "zuGetObjectAt - NULL pointer error");
    const auto found = findElement(array, index);
    if (found.empty()) return JConvert::newBoxedZero(env, classOf(array));
    return JConvert::getObjectAt(env, array, found.first, real);
  });
}

// clang-format off
JNIEXPORT jdouble JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetDoubleAt(JNIEnv* env, jclass, jobject p, jint index, jboolean real) { return getElementAt<jdouble>(env, p, index, real); }
JNIEXPORT jfloat JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetFloatAt(JNIEnv* env, jclass, jobject p, jint index, jboolean real) { return getElementAt<jfloat>(env, p, index, real); }
JNIEXPORT jlong JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetLongAt(JNIEnv* env, jclass, jobject p, jint index, jboolean real) { return getElementAt<jlong>(env, p, index, real); }
JNIEXPORT jint JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetIntAt(JNIEnv* env, jclass, jobject p, jint index, jboolean real) { return getElementAt<jint>(env, p, index, real); }
JNIEXPORT jshort JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetShortAt(JNIEnv* env, jclass, jobject p, jint index, jboolean real) { return getElementAt<jshort>(env, p, index, real); }
JNIEXPORT jbyte JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetByteAt(JNIEnv* env, jclass, jobject p, jint index, jboolean real) { return getElementAt<jbyte>(env, p, index, real); }
JNIEXPORT jchar JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetCharAt(JNIEnv* env, jclass, jobject p, jint index) { return getElementAt<jchar>(env, p, index, true); }
JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuGetBooleanAt(JNIEnv* env, jclass, jobject p, jint index) { return getElementAt<jboolean>(env, p, index, true); }

JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2ILjava_lang_Object_2Z(JNIEnv* env, jclass, jobject p, jint index, jobject value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IDZ(JNIEnv* env, jclass, jobject p, jint index, jdouble value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IFZ(JNIEnv* env, jclass, jobject p, jint index, jfloat value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IJZ(JNIEnv* env, jclass, jobject p, jint index, jlong value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IIZ(JNIEnv* env, jclass, jobject p, jint index, jint value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2ISZ(JNIEnv* env, jclass, jobject p, jint index, jshort value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IBZ(JNIEnv* env, jclass, jobject p, jint index, jbyte value, jboolean real) { setElementAt(env, p, index, value, real); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IC(JNIEnv* env, jclass, jobject p, jint index, jchar value) { setElementAt(env, p, index, value, true); }
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuSetAt__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2IZ(JNIEnv* env, jclass, jobject p, jint index, jboolean value) { setElementAt(env, p, index, value, true); }
// clang-format on

}  // extern "C"
