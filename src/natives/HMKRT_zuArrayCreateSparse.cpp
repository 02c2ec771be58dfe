// Creating sparse arrays.

#include <boost/numeric/conversion/cast.hpp>

#include <utility>

#include "jconvert/JConvert.h"
#include "jconvert/SparseCreation.h"
#include "jconvert/SparseTriplets.h"
#include "jproxy/RaiseFunctions.h"
#include "natives/ArgumentChecks.h"

namespace {

void checkSparseClass(JNIEnv* env, int classID) {
  if (classID == kDoubleClass || classID == kLogicalClass) return;
  fail(env, java::kArrayStoreException,
       ("Sparse arrays not supported for type: " + typeNameOf(classID)).c_str());
}

template <class Create>
OwnedArray reportingFailures(JNIEnv* env, Create create) {
  try {
    return create();
  } catch (const JConvert::IndexTranslator::negative_index_exception&) {
    failIndexOutOfBounds(env);
  } catch (const boost::numeric::negative_overflow&) {
    failIndexOutOfBounds(env);
  } catch (const RangeMaxChecker<unsigned>::overflow_exception&) {
    failIndexOutOfBounds(env);
  } catch (const JConvert::SparseArrayRefused&) {
    failToAllocateArray(env);
  }
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateSparseMatrix___3I_3ILjava_lang_Object_2Ljava_lang_Object_2IIIII(
    JNIEnv* env, jclass, jintArray rowIndices, jintArray colIndices, jobject realData,
    jobject imagData, jint rows, jint cols, jint nzmax, jint classID, jint complexity) {
  return guarded(env, nullptr, [&] {
    checkSparseClass(env, classID);
    OwnedArray data;
    if (realData != nullptr || imagData != nullptr) {
      data = JConvert::toNative(env, realData, imagData, classID, complexity);
      if (data == nullptr) return handToJava(env, nullptr);
      if (data->get_dimensions()[0] != 1 && !zuIsEmpty(data.get())) {
        fail(env, java::kArrayStoreException,
             "Data array(s) for sparse initialization must be one dimensional");
      }
    }
    const auto create = [&] {
      return JConvert::createSparseArray(env, rowIndices, colIndices, classID, data.get(), rows,
                                         cols, nzmax, complexity);
    };
    return handToJava(env, reportingFailures(env, create));
  });
}

JNIEXPORT jobject JNICALL
Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_zuCreateSparseMatrix__Ljava_lang_Object_2Ljava_lang_Object_2II(
    JNIEnv* env, jclass, jobject realData, jobject imagData, jint classID, jint complexity) {
  return guarded(env, nullptr, [&] {
    checkSparseClass(env, classID);
    const OwnedArray dense =
        requireCreated(env, JConvert::toNative(env, realData, imagData, classID, complexity));
    if (dense->dimensionCount != 2) {
      fail(env, java::kArrayStoreException,
           "Data array(s) for sparse conversion must be two dimensional");
    }
    OwnedArray sparse(zuMustBeSparse(dense.get()));
    return sparse == nullptr ? nullptr : handToJava(env, std::move(sparse));
  });
}

}  // extern "C"
