#include <cmath>
#include <limits>

#include "zu.h"

double zuGetEps() noexcept { return std::numeric_limits<double>::epsilon(); }
double zuGetInf() noexcept { return std::numeric_limits<double>::infinity(); }
double zuGetNaN() noexcept { return std::numeric_limits<double>::quiet_NaN(); }

bool zuIsFinite(double value) noexcept { return std::isfinite(value); }
bool zuIsInf(double value) noexcept { return std::isinf(value); }
bool zuIsNaN(double value) noexcept { return std::isnan(value); }
