// Markers that unwind to the native method once a Java exception is pending.
//
// They carry nothing and do not derive from std::exception, so no handler takes them for a C++
// failure. Two are thrown with nothing pending: JNullPointerException for pinning a null array,
// and JProxyException for wrapping an opaque or function-handle array as a typed HMArray.
#pragma once

#include <jni.h>

// The copy assignments are the only C++ symbols that the library exports.
#define HMKRT_MARKER_MEMBERS(Marker) \
 public:                             \
  Marker() = default;                \
  Marker(const Marker&) = default;   \
  JNIEXPORT Marker& operator=(const Marker&) noexcept  // NOLINT(bugprone-macro-parentheses)

class JProxyException {
  HMKRT_MARKER_MEMBERS(JProxyException);
};

// clang-format off
#define HMKRT_DERIVED_MARKERS(ROW)                                 \
  ROW(JOutOfMemoryException,           JProxyException)            \
  ROW(JNewGlobalRefException,          JOutOfMemoryException)      \
  ROW(JNewLocalRefException,           JOutOfMemoryException)      \
  ROW(JNewStringException,             JOutOfMemoryException)      \
  ROW(JNewStringUTFException,          JOutOfMemoryException)      \
  ROW(JNewObjectArrayException,        JOutOfMemoryException)      \
  ROW(JGetStringUTFChars,              JOutOfMemoryException)      \
  ROW(JGetStringChars,                 JOutOfMemoryException)      \
  ROW(JNullPointerException,           JProxyException)            \
  ROW(JClassNotFoundException,         JProxyException)            \
  ROW(JNoSuchMethodException,          JProxyException)            \
  ROW(JNoSuchFieldException,           JProxyException)            \
  ROW(JIndexOutOfBoundsException,      JProxyException)            \
  ROW(JArrayIndexOutOfBoundsException, JIndexOutOfBoundsException) \
  ROW(JArrayStoreException,            JProxyException)            \
  ROW(JArrayException,                 JProxyException)            \
  ROW(JNumberFormatException,          JProxyException)            \
  ROW(JIllegalArgumentException,       JProxyException)            \
  ROW(JStaticInitException,            JProxyException)
// clang-format on

#define HMKRT_DECLARE_MARKER(Marker, Base) \
  class Marker : public Base {             \
    HMKRT_MARKER_MEMBERS(Marker);          \
  };
HMKRT_DERIVED_MARKERS(HMKRT_DECLARE_MARKER)
#undef HMKRT_DECLARE_MARKER
#undef HMKRT_MARKER_MEMBERS
