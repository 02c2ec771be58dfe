// Between subscripts and linear indices. `conv` maps from one subscript base to the other.
#pragma once

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "arrayaccess/DimensionWalker.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "natives/ArgumentChecks.h"

inline constexpr char kEmptyArrayMessage[] = "Attempt to index into an empty array";

// One one-based subscript for each dimension, and each within it.
template <class Subscript>
void checkSubscripts(JNIEnv* env, const std::vector<unsigned>& dims, const Subscript* first,
                     const Subscript* last) {
  if (dims.empty()) failIndexOutOfBounds(env, kEmptyArrayMessage);
  if (static_cast<std::size_t>(last - first) != dims.size()) {
    failIndexOutOfBounds(env, "Incompatible number of dimensions");
  }
  for (const unsigned extent : dims) {
    const std::int64_t subscript = *first++;
    if (subscript < 1 || subscript > extent) failIndexOutOfBounds(env, "");
  }
}

// A one-based field number, and then the subscripts of an element.
inline void checkStructSubscripts(JNIEnv* env, unsigned nfields, const std::vector<unsigned>& dims,
                                  JPrimitiveArrayProxy<jint>& subs) {
  if (subs.length() == 0 || subs[0] < 1 || static_cast<unsigned>(subs[0]) > nfields) {
    failIndexOutOfBounds(env, "Struct array index out of bounds");
  }
  checkSubscripts(env, dims, subs.begin() + 1, subs.end());
}

// In 64 bits: a sparse array can have more positions than 32 bits count.
template <class Subscript>
std::uint64_t linearIndexFromSubscripts(const DimensionWalker& walker, const Subscript* subs,
                                        const IndexMap& conv) {
  std::uint64_t index = 0;
  for (unsigned k = 0; k < walker.size(); ++k) {
    index += std::uint64_t{conv.map(static_cast<unsigned>(subs[k]))} * walker.spec(k)->stride;
  }
  return index;
}

inline std::uint64_t linearIndexFromJavaSubscripts(const DimensionWalker& walker,
                                                   JPrimitiveArrayProxy<jint>& subs,
                                                   const IndexMap& conv) {
  return linearIndexFromSubscripts(walker, subs.begin(), conv);
}

// For an element of a dense array.
inline void linearIndexToSubscripts(const DimensionWalker& walker, std::vector<unsigned>& out,
                                    unsigned index, const IndexMap& conv) {
  out.resize(walker.size());
  for (unsigned k = 0; k < walker.size(); ++k) {
    out[k] = conv.map(index % walker.spec(k)->extent / walker.spec(k)->stride);
  }
}

inline void initSubscripts(const DimensionWalker& walker, std::vector<unsigned>& subs,
                           const IndexMap& conv) {
  subs.assign(walker.size(), conv.map(0));
}

// One step of an odometer, which starts over after the last element.
inline void advanceSubscripts(const DimensionWalker& walker, std::vector<unsigned>& subs,
                              const IndexMap& order, const IndexMap& conv) {
  for (unsigned k = 0; k < walker.size(); ++k) {
    const unsigned level = order.map(k);
    if (subs[level]++ < conv.map(walker.spec(level)->length - 1)) return;
    subs[level] = conv.map(0);
  }
}
