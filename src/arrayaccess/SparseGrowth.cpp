#include "arrayaccess/SparseGrowth.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <cstdint>

namespace {

constexpr unsigned kGranule = 64;
constexpr unsigned kDoublingLimitPercent = 5;
constexpr unsigned kStepPercent = 1;

std::uint64_t roundUp(std::uint64_t n, unsigned multiple) {
  return (n + multiple - 1) / multiple * multiple;
}

std::uint64_t uncappedCapacity(unsigned need, unsigned current, unsigned total) {
  const unsigned limit = roundUpTo64(mulDivChecked(total, kDoublingLimitPercent, 100));
  while (current < need && current < limit) current = roundUpTo64(mulDivChecked(current, 2, 1) + 1);
  if (current >= need) return current;
  return limit + roundUp(need - limit, roundUpTo64(mulDivChecked(total, kStepPercent, 100)));
}

}  // namespace

unsigned growSparseCapacity(unsigned need, unsigned current, unsigned total) {
  const auto capped = std::min<std::uint64_t>(uncappedCapacity(need, current, total), total);
  return std::max(static_cast<unsigned>(capped), need);
}

unsigned roundUpTo64(unsigned n) {
  return boost::numeric_cast<unsigned>(roundUp(std::max(n, 1U), kGranule));
}

unsigned mulDivChecked(unsigned a, unsigned b, unsigned c) {
  return boost::numeric_cast<unsigned>(std::uint64_t{a} * b / c);
}
