// The element conversion rule. No other code casts an element.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// A Java boolean as a destination; jboolean can't stand for it, being the same type as uint8.
enum JavaBoolean : std::uint8_t {};

// bool         true for anything but zero, NaN included
// JavaBoolean  1 when the low 8 bits are not zero, so 256 and 0.5 are false; never another byte
// an integer   the low bits; a floating value is first truncated to 32 bits (64 for uint32 and
//              the 64-bit types), NaN and what does not fit giving the most negative value
// floating     the nearest value; uint64 reaches float through double
template <class To, class From>
To convertElement(From value) {
  if constexpr (std::is_same_v<To, JavaBoolean>) {
    return static_cast<To>(convertElement<std::uint8_t>(value) != 0);
  } else if constexpr (std::is_same_v<To, bool>) {
    return value != From{};
  } else if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
    using Intermediate =
        std::conditional_t<(std::numeric_limits<To>::digits > 31), std::int64_t, std::int32_t>;
    constexpr auto kLowest = static_cast<From>(std::numeric_limits<Intermediate>::min());
    // A value at or just below kLowest fails the test, and gets the right answer all the same.
    const From fitting = std::fabs(value) < -kLowest ? value : kLowest;
    return static_cast<To>(static_cast<Intermediate>(fitting));
  } else if constexpr (std::is_same_v<To, float> && std::is_same_v<From, std::uint64_t>) {
    return static_cast<float>(static_cast<double>(value));
  } else {
    return static_cast<To>(value);
  }
}

// Whether the conversion leaves every bit as it is.
template <class To, class From>
inline constexpr bool kKeepsBits = std::is_same_v<To, From> ||
                                   (std::is_integral_v<To> && std::is_integral_v<From> &&
                                    sizeof(To) == sizeof(From) && !std::is_same_v<To, bool>);

template <class Iterator>
using ElementOf = std::decay_t<decltype(*std::declval<Iterator>())>;

template <class Source, class To>
class ConvertingIterator {
 public:
  explicit ConvertingIterator(Source source) : source_(source) {}

  To operator*() const { return convertElement<To>(*source_); }
  ConvertingIterator& operator++() {
    ++source_;
    return *this;
  }
  bool operator==(const ConvertingIterator& other) const { return source_ == other.source_; }
  bool operator!=(const ConvertingIterator& other) const { return !(*this == other); }

 private:
  Source source_;
};

// Advances the source exactly `count` times, which a sparse walk relies on.
template <class To, class Source, class Destination>
void convertElements(Source source, std::size_t count, Destination destination) {
  if constexpr (std::is_pointer_v<Source> && std::is_pointer_v<Destination> &&
                kKeepsBits<To, ElementOf<Source>>) {
    if (count != 0) std::memcpy(destination, source, count * sizeof(To));
  } else {
    ConvertingIterator<Source, To> converted(source);
    for (; count != 0; --count, ++converted, ++destination) *destination = *converted;
  }
}
