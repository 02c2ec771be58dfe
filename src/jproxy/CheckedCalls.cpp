#include "jproxy/CheckedCalls.h"

#include <boost/numeric/conversion/cast.hpp>

namespace {

constexpr jint kGuaranteedLocalReferences = 16;

// A collected object explains a null reference, but can't be asked about while an error is pending.
template <class Marker>
jobject checkedReference(JNIEnv* env, jobject reference, jobject object) {
  if (reference == nullptr && (env->ExceptionCheck() || !env->IsSameObject(object, nullptr))) {
    failOutOfMemory<Marker>(env);
  }
  return reference;
}

template <class Marker, class Result>
Result allocated(JNIEnv* env, Result result) {
  if (result == nullptr) failOutOfMemory<Marker>(env);
  return result;
}

template <class Marker, class Id>
Id found(Id id) {
  if (id == nullptr) throw Marker();
  return id;
}

}  // namespace

bool JProxyIsPendingExceptionOfClass(JNIEnv* env, const char* className) noexcept {
  jthrowable pending = env->ExceptionOccurred();
  if (pending == nullptr) return false;
  env->ExceptionClear();

  bool matches = false;
  if (jclass named = env->FindClass(className)) {
    if (jclass actual = env->GetObjectClass(pending)) {
      matches = env->IsSameObject(named, actual) == JNI_TRUE;
      env->DeleteLocalRef(actual);
    }
    env->DeleteLocalRef(named);
  }
  if (env->ExceptionCheck()) env->ExceptionClear();
  env->Throw(pending);
  env->DeleteLocalRef(pending);
  return matches;
}

jobject JProxyNewLocalRef(JNIEnv* env, jobject object) {
  if (object == nullptr) return nullptr;
  return checkedReference<JNewLocalRefException>(env, env->NewLocalRef(object), object);
}

jobject JProxyNewGlobalRef(JNIEnv* env, jobject object) {
  if (object == nullptr) return nullptr;
  return checkedReference<JNewGlobalRefException>(env, env->NewGlobalRef(object), object);
}

jweak JProxyNewWeakGlobalRef(JNIEnv* env, jobject object) {
  if (object == nullptr) return nullptr;
  jweak reference = env->NewWeakGlobalRef(object);
  if (reference == nullptr && JProxyIsPendingExceptionOfClass(env, java::kOutOfMemoryError)) {
    throw JOutOfMemoryException();
  }
  return reference;
}

void JProxyDeleteWeakGlobalRef(JNIEnv* env, jweak reference) noexcept {
  if (reference != nullptr) env->DeleteWeakGlobalRef(reference);
}

void JProxyEnsureLocalCapacity(JNIEnv* env, std::int64_t count) {
  if (env->EnsureLocalCapacity(toJavaLength(env, kGuaranteedLocalReferences + count)) != JNI_OK) {
    failOutOfMemory(env);
  }
}

jmethodID JProxyGetMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  return found<JNoSuchMethodException>(env->GetMethodID(cls, name, signature));
}

jmethodID JProxyGetStaticMethodID(JNIEnv* env, jclass cls, const char* name,
                                  const char* signature) {
  return found<JNoSuchMethodException>(env->GetStaticMethodID(cls, name, signature));
}

jfieldID JProxyGetFieldID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  return found<JNoSuchFieldException>(env->GetFieldID(cls, name, signature));
}

jstring JProxyNewStringUTF(JNIEnv* env, const char* modifiedUtf8) {
  return allocated<JNewStringUTFException>(env, env->NewStringUTF(modifiedUtf8));
}

jstring JProxyNewString(JNIEnv* env, const jchar* units, jsize length) {
  // An empty array has no block, and JNI does not promise to accept null for no units.
  static constexpr jchar kNoUnits = 0;
  return allocated<JNewStringException>(env,
                                        env->NewString(length == 0 ? &kNoUnits : units, length));
}

const char* JProxyGetStringUTFChars(JNIEnv* env, jstring string) {
  return allocated<JGetStringUTFChars>(env, env->GetStringUTFChars(string, nullptr));
}

const jchar* JProxyGetStringChars(JNIEnv* env, jstring string) {
  return allocated<JGetStringChars>(env, env->GetStringChars(string, nullptr));
}

jobjectArray JProxyNewObjectArray(JNIEnv* env, jsize length, jclass elementClass) {
  return allocated<JNewObjectArrayException>(env,
                                             env->NewObjectArray(length, elementClass, nullptr));
}

jobject JProxyGetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index) {
  jobject element = env->GetObjectArrayElement(array, index);
  if (element == nullptr &&
      JProxyIsPendingExceptionOfClass(env, java::kArrayIndexOutOfBoundsException)) {
    throw JArrayIndexOutOfBoundsException();
  }
  return element;
}

void JProxySetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index, jobject value) {
  env->SetObjectArrayElement(array, index, value);
  if (!env->ExceptionCheck()) return;
  if (JProxyIsPendingExceptionOfClass(env, java::kArrayIndexOutOfBoundsException)) {
    throw JArrayIndexOutOfBoundsException();
  }
  if (JProxyIsPendingExceptionOfClass(env, java::kArrayStoreException)) {
    throw JArrayStoreException();
  }
  throw JArrayException();
}

jsize toJavaLength(JNIEnv* env, std::int64_t length) {
  try {
    return boost::numeric_cast<jsize>(length);
  } catch (const boost::numeric::bad_numeric_cast&) {
    fail<JOutOfMemoryException>(env, java::kOutOfMemoryError, "Too many elements for a Java array");
  }
}
