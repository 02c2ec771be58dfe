// The functions that a component can offer.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

#include "zu.h"

namespace kel {

struct Function {
  const char* name;
  // Returns why it failed, or null.
  const char* (*run)(int nargout, zuArray** outputs, int nargin, zuArray** inputs);
};

inline constexpr std::size_t kFunctionCount = 2;
extern const std::array<Function, kFunctionCount> kFunctions;

// One bit for each entry of kFunctions.
using FunctionSet = std::bitset<kFunctionCount>;

std::optional<std::size_t> findFunction(std::string_view name);

}  // namespace kel
