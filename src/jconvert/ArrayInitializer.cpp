#include "jconvert/ArrayInitializer.h"

#include <algorithm>
#include <utility>

#include "jconvert/ClassInference.h"
#include "jconvert/DimsCollector.h"

namespace JConvert {
namespace {

std::vector<unsigned> measure(const JObjectProxy& value, bool charMode) {
  JNIEnv* env = value.getEnv();
  std::vector<unsigned> dims;
  walkJavaValue(DimsCollector(env, dims), value, charMode, JavaStringConverter(env));
  return dims;
}

}  // namespace

JHMArrayPropertySpecifier::JHMArrayPropertySpecifier(JNIEnv* env, jintArray dims, int classID,
                                                     int complexity)
    : JHMArrayPropertySpecifier(classID, complexity) {
  JPrimitiveArrayProxy<jint> extents(env, dims);
  requestedDims_.assign(extents.begin(), extents.end());
  dimsGiven_ = true;
}

const std::vector<unsigned>& JHMArrayInitializer::dims() const {
  if (dimsCache_) return *dimsCache_;
  const bool charMode = classID() == kCharClass;
  std::vector<unsigned> extents = measure(realObject_, charMode);
  if (complexity() == kComplex) {
    const std::vector<unsigned> imag = measure(imagObject_, charMode);
    mergeDimsMax(extents, 0, imag.data(), imag.data() + imag.size());
  }
  const bool isScalar = extents.empty() && !(realObject_.isNull() && imagObject_.isNull());
  if (isScalar) extents.push_back(1);
  return dimsCache_.emplace(std::move(extents));
}

int JHMArrayInitializer::classID() const {
  if (classIDCache_) return *classIDCache_;
  int inferred = inferClassID(realObject_);
  if (inferred == kUnknownClass) inferred = inferClassID(imagObject_);
  return classIDCache_.emplace(inferred == kUnknownClass ? kDoubleClass : inferred);
}

void toJavaNestingOrder(std::vector<unsigned>& dims) {
  if (dims.size() < 2) return;
  std::swap(dims[0], dims[1]);
  std::reverse(dims.begin(), dims.end());
}

void toNativeNestingOrder(std::vector<unsigned>& dims) {
  if (dims.size() < 2) return;
  std::reverse(dims.begin(), dims.end());
  std::swap(dims[0], dims[1]);
}

}  // namespace JConvert
