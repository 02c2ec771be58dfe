#include "jproxy/JProxyException.h"

JProxyException& JProxyException::operator=(const JProxyException&) noexcept = default;

// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define HMKRT_DEFINE_ASSIGNMENT(Marker, Base) \
  Marker& Marker::operator=(const Marker&) noexcept = default;
HMKRT_DERIVED_MARKERS(HMKRT_DEFINE_ASSIGNMENT)
