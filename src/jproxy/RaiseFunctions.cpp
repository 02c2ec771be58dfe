#include "jproxy/RaiseFunctions.h"

#include <iterator>

#include "jproxy/JStringProxy.h"

namespace {

constexpr char kUnknownType[] = "unknown";

// By class ID.
constexpr const char* kTypeNames[] = {kUnknownType, "cell",     "struct", "logical", "char",
                                      kUnknownType, "double",   "single", "int8",    "uint8",
                                      "int16",      "uint16",   "int32",  "uint32",  "int64",
                                      "uint64",     "function", "opaque", "object"};

std::string typeNameOfObject(JNIEnv* env, jobject object) {
  if (object == nullptr) return "<null>";
  try {
    JStringProxy name(env, nullptr);
    name.reset(javaClassNameOf(env, object));
    if (!name.isNull()) return name.utfChars();
  } catch (const JProxyException&) {
    env->ExceptionClear();
  }
  return "<unknown object type>";
}

int raiseTypeMismatch(JNIEnv* env, const std::string& type, const std::string& withType) {
  return raiseArrayStoreException(
      env, ("Cannot initialize type: " + type + " with type: " + withType).c_str());
}

int raiseBadAccess(JNIEnv* env, const std::string& index, const std::string& shape) {
  return raiseIndexOutOfBoundsException(
      env, ("Attempt to access element at index " + index + " in array of " + shape).c_str());
}

}  // namespace

std::string typeNameOf(int classID) {
  return static_cast<unsigned>(classID) < std::size(kTypeNames) ? kTypeNames[classID]
                                                                : kUnknownType;
}

std::string formatDims(const int* values, int n) {
  if (values == nullptr || n < 1) return {};
  std::string text;
  for (int i = 0; i < n; ++i) text += (i == 0 ? "[" : ",") + std::to_string(values[i]);
  return text + "]";
}

jstring javaClassNameOf(JNIEnv* env, jobject object) {
  if (object == nullptr) return nullptr;
  try {
    const JClassRef classClass(env, "java/lang/Class");
    jmethodID getName =
        JProxyGetMethodID(env, classClass.getRef(), "getName", "()Ljava/lang/String;");
    const JObjectRef cls = JObjectRef::adopt(env, env->GetObjectClass(object));
    return static_cast<jstring>(JProxyCallObjectMethod(env, cls.getRef(), getName));
  } catch (const JProxyException&) {
    env->ExceptionClear();
    return nullptr;
  }
}

int raiseArrayStoreException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kArrayStoreException, message);
}

int raiseCannotInitialize(JNIEnv* env, int classID, int withClassID) {
  return raiseTypeMismatch(env, typeNameOf(classID), typeNameOf(withClassID));
}

int raiseCannotInitialize(JNIEnv* env, int classID, jobject withObject) {
  return raiseTypeMismatch(env, typeNameOf(classID), typeNameOfObject(env, withObject));
}

int raiseCannotInitialize(JNIEnv* env, jobject object, int withClassID) {
  return raiseTypeMismatch(env, typeNameOfObject(env, object), typeNameOf(withClassID));
}

int raiseNullPointerException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kNullPointerException, message);
}

int raiseIndexOutOfBoundsException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kIndexOutOfBoundsException, message);
}

int raiseIndexOutOfBoundsException(JNIEnv* env, int index, int size) {
  return raiseBadAccess(env, std::to_string(index), "size " + std::to_string(size));
}

int raiseIndexOutOfBoundsException(JNIEnv* env, const int* subscripts, const int* dims, int n) {
  if (subscripts == nullptr || dims == nullptr || n < 1) {
    return raiseIndexOutOfBoundsException(env, "");
  }
  return raiseBadAccess(env, formatDims(subscripts, n), "dimensions " + formatDims(dims, n));
}

int raiseNegativeArraySizeException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kNegativeArraySizeException, message);
}

int raiseNegativeArraySizeException(JNIEnv* env, const int* dims, int n) {
  return raiseNegativeArraySizeException(
      env, ("Invalid array dimensions: " + formatDims(dims, n)).c_str());
}

int raiseRuntimeException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kRuntimeException, message);
}

int raiseHMException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kHMException, message);
}

int raiseIllegalStateException(JNIEnv* env, const char* message) {
  return raiseJavaException(env, java::kIllegalStateException, message);
}
