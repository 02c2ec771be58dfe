// Creating dense arrays, copying arrays, and destroying them.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "arrayaccess/DimsBuffer.h"
#include "jconvert/ClassInference.h"
#include "jconvert/JConvert.h"
#include "jconvert/SetData.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "jproxy/JStringProxy.h"
#include "natives/ArgumentChecks.h"

namespace {

void checkNonNegativeDims(JNIEnv* env, JPrimitiveArrayProxy<jint>& dims) {
  if (std::any_of(dims.begin(), dims.end(), [](jint extent) { return extent < 0; })) {
    fail(env, java::kNegativeArraySizeException);
  }
}

OwnedArray createWithoutFields(JNIEnv* env, jintArray dims) {
  JPrimitiveArrayProxy<jint> extents(env, dims);
  if (extents.length() == 0) return OwnedArray(zuCreateStructMatrix_730(0, 0, 0, nullptr));
  checkNonNegativeDims(env, extents);
  DimsBuffer buffer(static_cast<unsigned>(extents.length()));
  std::copy(extents.begin(), extents.end(), buffer.data());
  return OwnedArray(zuCreateStructArray_730(buffer.count(), buffer.data(), 0, nullptr));
}

OwnedArray createStructArray(JNIEnv* env, jintArray dims, jobjectArray fieldNames) {
  OwnedArray array = requireCreated(env, createWithoutFields(env, dims));
  const JObjectArrayProxy<JStringProxy> names(env, fieldNames);
  for (jsize i = 0; i < names.length(); ++i) {
    auto name = names[i];
    requireNonNull(env, name.getRef(), kNullFieldNameMessage);
    if (name.utfLength() == 0) continue;
    zuAddField(array.get(), name.utfChars());
    // Whatever the library answers for a name it has already, the field must be there now.
    if (zuGetFieldNumber(array.get(), name.utfChars()) < 0) failToAllocateArray(env);
  }
  return array;
}

OwnedArray createEmptyArray(int classID) {
  if (classID == kCellClass) return OwnedArray(zuCreateCellMatrix_730(0, 0));
  if (classID == kStructClass) return OwnedArray(zuCreateStructMatrix_730(0, 0, 0, nullptr));
  return OwnedArray(zuCreateNumericMatrix_730(0, 0, classID, kReal));
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuObject2zuArray(
    JNIEnv* env, jclass, jobject realData, jobject imagData, jint classID, jint complexity) {
  return guarded(env, nullptr, [&] {
    return handToJava(env, JConvert::toNative(env, realData, imagData, classID, complexity));
  });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateArray(
    JNIEnv* env, jclass, jintArray dims, jint classID, jint complexity) {
  return guarded(env, nullptr, [&] {
    return handToJava(env, JConvert::createArrayFromJavaDims(env, dims, classID, complexity));
  });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateNumericArray(
    JNIEnv* env, jclass, jintArray dims, jobject realData, jobject imagData, jint classID,
    jint complexity) {
  return guarded(env, nullptr, [&] {
    if (classID == kUnknownClass) classID = JConvert::inferClassID(JObjectProxy(env, realData));
    OwnedArray array = JConvert::createArrayFromJavaDims(env, dims, classID, complexity);
    JConvert::setData(env, array.get(), realData, true);
    if (imagData != nullptr) JConvert::setData(env, array.get(), imagData, false);
    return handToJava(env, std::move(array));
  });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateStructArray(
    JNIEnv* env, jclass, jintArray dims, jobjectArray fieldNames) {
  return guarded(env, nullptr,
                 [&] { return handToJava(env, createStructArray(env, dims, fieldNames)); });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateEmptyArray(
    JNIEnv* env, jclass, jint classID) {
  return guarded(env, nullptr, [&] { return handToJava(env, createEmptyArray(classID)); });
}

JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateSharedCopy(
    JNIEnv* env, jclass, jobject handle) {
  return guarded(env, nullptr, [&] {
    const zuArray* array = arrayOf(env, handle);
    return handToJava(env, OwnedArray(array == nullptr ? nullptr : zuCreateSharedDataCopy(array)));
  });
}

// The duplicate keeps the scope that the library gave it.
JNIEXPORT jobject JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuDuplicateArray(
    JNIEnv* env, jclass, jobject handle) {
  if (handle == nullptr) return nullptr;
  return guarded(env, nullptr, [&] {
    return newHandle(env, OwnedArray(zuDuplicateArray(arrayOf(env, handle))));
  });
}

JNIEXPORT void JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuDestroyArray__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2(
    JNIEnv* env, jclass, jobject handle) {
  guarded(env, [&] { const OwnedArray doomed(arrayOf(env, handle)); });
}

// Zeroes each address in the Java array, so that destroying the list again is harmless.
JNIEXPORT void JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuDestroyArray___3B(
    JNIEnv* env, jclass, jbyteArray packed) {
  if (packed == nullptr) return;
  guarded(env, [&] {
    constexpr std::ptrdiff_t kWidth = sizeof(zuArray*);
    JPrimitiveArrayProxy<jbyte> bytes(env, packed);
    for (jbyte *at = bytes.begin(), *end = bytes.end(); end - at >= kWidth; at += kWidth) {
      zuArray* array = nullptr;
      std::memcpy(&array, at, kWidth);  // the elements of a byte[] need not be aligned
      std::memset(at, 0, kWidth);
      const OwnedArray doomed(array);
    }
  });
}

}  // extern "C"
