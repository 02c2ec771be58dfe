// The properties of an array about to be made: those that a caller asks for, those that follow
// from its Java data, and the two together.
#pragma once

#include <jni.h>

#include <optional>
#include <vector>

#include "arrayaccess/MapFunction.h"
#include "jproxy/JObjectProxy.h"
#include "zu.h"

namespace JConvert {

// A request. Class 0 leaves the class open.
class JHMArrayPropertySpecifier {
 public:
  JHMArrayPropertySpecifier() = default;
  JHMArrayPropertySpecifier(int classID, int complexity)
      : requestedClassID_(classID), requestedComplexity_(complexity), complexityGiven_(true) {}
  // A negative extent becomes a huge one, which the array library refuses.
  JHMArrayPropertySpecifier(JNIEnv* env, jintArray dims, int classID, int complexity);
  virtual ~JHMArrayPropertySpecifier() = default;

  virtual const std::vector<unsigned>& dims() const { return requestedDims_; }
  virtual bool hasDims() const { return dimsGiven_; }
  virtual const IndexMap& nestingOrder() const { return identityOrder_; }
  virtual int classID() const { return requestedClassID_; }
  virtual bool hasClassID() const { return requestedClassID_ != kUnknownClass; }
  virtual int complexity() const { return requestedComplexity_; }
  virtual bool hasComplexity() const { return complexityGiven_; }

 private:
  std::vector<unsigned> requestedDims_;
  bool dimsGiven_ = false;
  int requestedClassID_ = kUnknownClass;
  int requestedComplexity_ = kReal;
  bool complexityGiven_ = false;
  TDimensionNestingOrder identityOrder_;
};

// Answers everything from the data, which it walks at most once.
class JHMArrayInitializer : public JHMArrayPropertySpecifier {
 public:
  JHMArrayInitializer(JNIEnv* env, jobject real, jobject imag, bool useImag)
      : realObject_(env, real), imagObject_(env, useImag ? imag : nullptr) {}

  const std::vector<unsigned>& dims() const override;
  bool hasDims() const override { return true; }
  int classID() const override;
  bool hasClassID() const override { return true; }
  int complexity() const override { return imagObject_.isNull() ? kReal : kComplex; }
  bool hasComplexity() const override { return true; }
  virtual bool dimsFromData() const { return true; }
  virtual bool classFromData() const { return true; }

  JObjectProxy realData() const { return realObject_; }
  JObjectProxy imagData() const { return imagObject_; }

 private:
  JObjectProxy realObject_;
  JObjectProxy imagObject_;
  mutable std::optional<std::vector<unsigned>> dimsCache_;
  mutable std::optional<int> classIDCache_;
};

// What the request gives, and the rest from the data. The request must outlive it.
class JHMSpecifiedArrayInitializer final : public JHMArrayInitializer {
 public:
  JHMSpecifiedArrayInitializer(const JHMArrayPropertySpecifier* spec,
                               const JHMArrayInitializer& init)
      : JHMArrayInitializer(init), spec_(spec) {}

  const std::vector<unsigned>& dims() const override {
    return dimsFromData() ? JHMArrayInitializer::dims() : spec_->dims();
  }
  const IndexMap& nestingOrder() const override {
    return dimsFromData() ? JHMArrayInitializer::nestingOrder() : spec_->nestingOrder();
  }
  int classID() const override {
    return classFromData() ? JHMArrayInitializer::classID() : spec_->classID();
  }
  int complexity() const override {
    return spec_->hasComplexity() ? spec_->complexity() : JHMArrayInitializer::complexity();
  }
  bool dimsFromData() const override { return !spec_->hasDims(); }
  bool classFromData() const override { return !spec_->hasClassID(); }

 private:
  const JHMArrayPropertySpecifier* spec_;
};

// Between [rows, columns, pages] and [pages, rows, columns].
void toJavaNestingOrder(std::vector<unsigned>& dims);
void toNativeNestingOrder(std::vector<unsigned>& dims);

}  // namespace JConvert
