// The visitor that measures Java data: for each nesting level, the largest extent found there.
#pragma once

#include <jni.h>

#include <vector>

#include "jconvert/JavaValueWalker.h"

namespace JConvert {

// Raises the entries from index `from` on to the source's values, and appends what is left over.
void mergeDimsMax(std::vector<unsigned>& dims, unsigned from, const unsigned* first,
                  const unsigned* last);

class DimsMergeLevel {
 public:
  DimsMergeLevel(std::vector<unsigned>& dims, int depth) : dims_(&dims), depth_(depth) {}

  bool putElement(const JObjectProxy& element, bool charMode, JavaStringConverter toText);
  void zeroFillRest() {}

 private:
  std::vector<unsigned>* dims_;
  int depth_;
};

class StringExtentLevel {
 public:
  explicit StringExtentLevel(unsigned& longest) : longest_(&longest) {}

  bool putString(const JStringProxy& text);
  void zeroFillRest() {}

 private:
  unsigned* longest_;
};

class DimsCollector {
 public:
  // Empties the list. The value to be walked lies inside `depth` arrays.
  DimsCollector(JNIEnv* env, std::vector<unsigned>& dims, int depth = 0)
      : env_(env), dims_(&dims), depth_(depth) {
    dims.clear();
  }

  DimsMergeLevel outerLevel(const JObjectArrayProxy<JObjectProxy>& array);
  StringExtentLevel outerLevel(jsize length);
  void putArray(const JArrayProxy& array) { appendLevel(array.length()); }
  void putString(const JStringProxy& text) { append(text.length()); }
  void putScalar(const JObjectProxy& /*value*/) {}

 private:
  void append(jsize extent) { dims_->push_back(static_cast<unsigned>(extent)); }
  // For a Java array, which counts towards the nesting limit.
  void appendLevel(jsize length);

  JNIEnv* env_;
  std::vector<unsigned>* dims_;
  int depth_;
};

}  // namespace JConvert
