// The one switch from a class ID to its element type.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zu.h"

template <class T>
struct Element {
  using type = T;
};

template <class T>
inline constexpr bool kIsHandle = std::is_same_v<T, zuArray*>;

// Logical and char elements have types of their own, since they convert unlike uint8 and uint16.
template <class T>
inline constexpr bool kIsNumeric =
    !kIsHandle<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>;

// Returns visit(Element<T>()), or otherwise() for a class that has no element type.
template <class Visit, class Otherwise>
auto visitClass(int classID, Visit visit, Otherwise otherwise) -> decltype(otherwise()) {
  switch (classID) {
    case kDoubleClass: return visit(Element<double>());
    case kSingleClass: return visit(Element<float>());
    case kInt8Class: return visit(Element<std::int8_t>());
    case kInt16Class: return visit(Element<std::int16_t>());
    case kInt32Class: return visit(Element<std::int32_t>());
    case kInt64Class: return visit(Element<std::int64_t>());
    case kUint8Class: return visit(Element<std::uint8_t>());
    case kUint16Class: return visit(Element<std::uint16_t>());
    case kUint32Class: return visit(Element<std::uint32_t>());
    case kUint64Class: return visit(Element<std::uint64_t>());
    case kLogicalClass: return visit(Element<bool>());
    case kCharClass: return visit(Element<char16_t>());
    case kCellClass:
    case kStructClass:
    case kFunctionClass: return visit(Element<zuArray*>());
    default: return otherwise();
  }
}

// The same for the ten numeric classes, logical and char.
template <class Visit, class Otherwise>
auto visitValueClass(int classID, Visit visit, Otherwise otherwise) {
  const auto filtered = [&](auto element) -> decltype(otherwise()) {
    if constexpr (kIsHandle<typename decltype(element)::type>) {
      return otherwise();
    } else {
      return visit(element);
    }
  };
  return visitClass(classID, filtered, otherwise);
}

// The same for the ten numeric classes alone.
template <class Visit, class Otherwise>
auto visitNumericClass(int classID, Visit visit, Otherwise otherwise) {
  const auto filtered = [&](auto element) -> decltype(otherwise()) {
    if constexpr (kIsNumeric<typename decltype(element)::type>) {
      return visit(element);
    } else {
      return otherwise();
    }
  };
  return visitClass(classID, filtered, otherwise);
}
