// One `get` call, cached classes, region or critical copies, and the same allocations as hmkrt.

#include "Baseline.h"

#include <cstdint>

#include "zu.h"

namespace {

jclass nativePtrClass;
jclass doubleClass;
jclass doubleRowClass;
jclass boxedRowClass;
jmethodID nativePtrConstructor;
jmethodID nativePtrGet;
jmethodID doubleConstructor;

zuArray* arrayOf(JNIEnv* env, jobject handle) {
  return reinterpret_cast<zuArray*>(
      static_cast<std::uintptr_t>(env->CallLongMethod(handle, nativePtrGet)));
}

struct Matrix {
  explicit Matrix(const zuArray* array)
      : data(static_cast<double*>(array->realData)),
        rows(static_cast<jsize>(array->get_dimensions()[0])),
        columns(static_cast<jsize>(array->get_dimensions()[1])) {}

  double& at(std::ptrdiff_t row, std::ptrdiff_t column) const { return data[row + column * rows]; }
  jsize size() const { return rows * columns; }

  double* data;
  jsize rows;
  jsize columns;
};

template <class T, class Use>
void withElements(JNIEnv* env, jarray array, jint mode, Use use) {
  auto* elements = static_cast<T*>(env->GetPrimitiveArrayCritical(array, nullptr));
  use(elements);
  env->ReleasePrimitiveArrayCritical(array, elements, mode);
}

template <class Make>
jobjectArray objectArray(JNIEnv* env, jsize length, jclass elementClass, Make make) {
  jobjectArray array = env->NewObjectArray(length, elementClass, nullptr);
  for (jsize i = 0; i < length; ++i) {
    jobject element = make(i);
    env->SetObjectArrayElement(array, i, element);
    env->DeleteLocalRef(element);
  }
  return array;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  const auto find = [&](const char* name) {
    return static_cast<jclass>(env->NewGlobalRef(env->FindClass(name)));
  };
  nativePtrClass = find("com/hollowmere/toolbox/linkforge/internal/NativePtr");
  doubleClass = find("java/lang/Double");
  doubleRowClass = find("[D");
  boxedRowClass = find("[Ljava/lang/Double;");
  nativePtrConstructor = env->GetMethodID(nativePtrClass, "<init>", "(J)V");
  nativePtrGet = env->GetMethodID(nativePtrClass, "get", "()J");
  doubleConstructor = env->GetMethodID(doubleClass, "<init>", "(D)V");
  return JNI_VERSION_1_4;
}

jdoubleArray Java_Baseline_doubleData(JNIEnv* env, jclass, jobject handle) {
  const Matrix matrix(arrayOf(env, handle));
  jdoubleArray result = env->NewDoubleArray(matrix.size());
  env->SetDoubleArrayRegion(result, 0, matrix.size(), matrix.data);
  return result;
}

jintArray Java_Baseline_intData(JNIEnv* env, jclass, jobject handle) {
  const Matrix matrix(arrayOf(env, handle));
  const jsize size = matrix.size();
  jintArray result = env->NewIntArray(size);
  withElements<jint>(env, result, 0, [&](jint* out) {
    for (jsize i = 0; i < size; ++i) out[i] = static_cast<jint>(matrix.data[i]);
  });
  return result;
}

jobjectArray Java_Baseline_rows(JNIEnv* env, jclass, jobject handle) {
  const Matrix matrix(arrayOf(env, handle));
  return objectArray(env, matrix.rows, doubleRowClass, [&](jsize i) {
    jdoubleArray row = env->NewDoubleArray(matrix.columns);
    withElements<jdouble>(env, row, 0, [&](jdouble* out) {
      for (jsize j = 0; j < matrix.columns; ++j) out[j] = matrix.at(i, j);
    });
    return row;
  });
}

jobjectArray Java_Baseline_boxedRows(JNIEnv* env, jclass, jobject handle) {
  const Matrix matrix(arrayOf(env, handle));
  return objectArray(env, matrix.rows, boxedRowClass, [&](jsize i) {
    return objectArray(env, matrix.columns, doubleClass, [&](jsize j) {
      return env->NewObject(doubleClass, doubleConstructor, matrix.at(i, j));
    });
  });
}

jobject Java_Baseline_fromRows(JNIEnv* env, jclass, jobjectArray rows) {
  const auto rowAt = [&](jsize i) {
    return static_cast<jarray>(env->GetObjectArrayElement(rows, i));
  };
  zuArray* array =
      zuCreateDoubleMatrix_730(static_cast<unsigned>(env->GetArrayLength(rows)),
                               static_cast<unsigned>(env->GetArrayLength(rowAt(0))), kReal);
  const Matrix matrix(array);
  for (jsize i = 0; i < matrix.rows; ++i) {
    jarray row = rowAt(i);
    withElements<jdouble>(env, row, JNI_ABORT, [&](const jdouble* in) {
      for (jsize j = 0; j < matrix.columns; ++j) matrix.at(i, j) = in[j];
    });
    env->DeleteLocalRef(row);
  }
  return env->NewObject(nativePtrClass, nativePtrConstructor,
                        static_cast<jlong>(reinterpret_cast<std::uintptr_t>(array)));
}

void Java_Baseline_destroy(JNIEnv* env, jclass, jobject handle) {
  zuDestroyArray(arrayOf(env, handle));
}

void Java_Baseline_setData(JNIEnv* env, jclass, jobject handle, jdoubleArray data) {
  const Matrix matrix(arrayOf(env, handle));
  env->GetDoubleArrayRegion(data, 0, matrix.size(), matrix.data);
}

jdouble Java_Baseline_doubleAt(JNIEnv* env, jclass, jobject handle, jint index) {
  return static_cast<const double*>(arrayOf(env, handle)->realData)[index];
}

}  // extern "C"
