#pragma once

#include "jproxy/JObjectProxy.h"

namespace JConvert {

// The class that a Java value suggests, or kUnknownClass. Only element 0 of an Object[] counts, so
// an empty one raises ArrayIndexOutOfBoundsException.
int inferClassID(const JObjectProxy& value);

}  // namespace JConvert
