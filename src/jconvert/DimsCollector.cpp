#include "jconvert/DimsCollector.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>

#include "jconvert/NestingLimit.h"

namespace JConvert {

void mergeDimsMax(std::vector<unsigned>& dims, unsigned from, const unsigned* first,
                  const unsigned* last) {
  for (; first != last && from < dims.size(); ++first, ++from) {
    dims[from] = std::max(dims[from], *first);
  }
  dims.insert(dims.end(), first, last);
}

bool DimsMergeLevel::putElement(const JObjectProxy& element, bool charMode,
                                JavaStringConverter toText) {
  std::vector<unsigned> inner;
  walkJavaValue(DimsCollector(element.getEnv(), inner, depth_ + 1), element, charMode, toText);
  mergeDimsMax(*dims_, 1, inner.data(), inner.data() + inner.size());
  return false;
}

bool StringExtentLevel::putString(const JStringProxy& text) {
  *longest_ = std::max(*longest_, boost::numeric_cast<unsigned>(text.length()));
  return false;
}

DimsMergeLevel DimsCollector::outerLevel(const JObjectArrayProxy<JObjectProxy>& array) {
  putArray(array);
  ensureCapacityToWalk(env_, depth_ + 1);
  checkStack(env_, depth_ + 1);
  return {*dims_, depth_};
}

StringExtentLevel DimsCollector::outerLevel(jsize length) {
  appendLevel(length);
  append(0);
  return StringExtentLevel(dims_->back());
}

void DimsCollector::appendLevel(jsize length) {
  checkNesting(env_, depth_ + 1);
  append(length);
}

}  // namespace JConvert
