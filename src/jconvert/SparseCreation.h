#pragma once

#include <jni.h>

#include "arrayaccess/ArrayHeader.h"

namespace JConvert {

// A sparse array from one-based indices and a dense row of values of class `classID`; an index
// array or row of length 1 serves every entry. With all three null it has no entries, and only
// then does `complexity` count. Negative sizes and a negative nzmax follow from the entries.
//
// Arguments that do not fit together give null with nothing pending. These are for the caller to
// turn into Java exceptions:
//
//   IndexTranslator::negative_index_exception      an index below 1
//   boost::numeric::negative_overflow              the same, as the only index of its array
//   RangeMaxChecker<unsigned>::overflow_exception  an index beyond the given size
//   SparseArrayRefused                             the library made no array for the entries
OwnedArray createSparseArray(JNIEnv* env, jintArray rowIndices, jintArray colIndices, int classID,
                             const zuArray* data, int rows, int cols, int nzmax, int complexity);

}  // namespace JConvert
