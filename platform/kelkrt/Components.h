#pragma once

#include <optional>

#include "Functions.h"
#include "kelkrt.h"

namespace kel {

// Nothing for a handle that names no living instance.
std::optional<FunctionSet> functionsOf(const kelInstance* instance);

}  // namespace kel
