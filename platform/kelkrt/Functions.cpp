#include "Functions.h"

#include <algorithm>

#include "Texts.h"

namespace kel {
namespace {

constexpr const char* kOutOfMemory = "Out of memory.";

const char* surplusOutputs(int asked, int given) {
  return composeMessage("The call asks for more outputs (%d) than the function gives (%d).", asked,
                        given);
}

const char* echo(int nargout, zuArray** outputs, int nargin, zuArray** inputs) {
  if (nargout > nargin) return surplusOutputs(nargout, nargin);
  for (int k = 0; k < nargout; ++k) {
    outputs[k] = zuDuplicateArray(inputs[k]);
    if (outputs[k] == nullptr && inputs[k] != nullptr) return kOutOfMemory;
  }
  return nullptr;
}

bool isPlainMatrix(const zuArray* array) {
  return array != nullptr && array->classWord == kDoubleClass && array->dimensionCount == 2 &&
         array->flags == 0 && (array->realData != nullptr || zuIsEmpty(array));
}

const char* product(int nargout, zuArray** outputs, int nargin, zuArray** inputs) {
  if (nargout > 1) return surplusOutputs(nargout, 1);
  if (nargin != 2 || !std::all_of(inputs, inputs + 2, isPlainMatrix)) {
    return "Expected two real, dense double matrices.";
  }
  const unsigned rows = inputs[0]->get_dimensions()[0];
  const unsigned inner = zuGetN(inputs[0]);
  const unsigned columns = zuGetN(inputs[1]);
  if (const unsigned rightRows = inputs[1]->get_dimensions()[0]; rightRows != inner) {
    return composeMessage(
        "The shapes %u-by-%u and %u-by-%u don't fit: the first needs a column for each row of the "
        "second.",
        rows, inner, rightRows, columns);
  }
  if (nargout == 0) return nullptr;

  outputs[0] = zuCreateDoubleMatrix_730(rows, columns, kReal);
  if (outputs[0] == nullptr) return kOutOfMemory;
  const auto* left = static_cast<const double*>(inputs[0]->realData);
  const auto* right = static_cast<const double*>(inputs[1]->realData);
  auto* result = static_cast<double*>(outputs[0]->realData);
  for (std::size_t j = 0; j < columns; ++j) {
    for (std::size_t k = 0; k < inner; ++k) {
      for (std::size_t i = 0; i < rows; ++i) {
        result[i + j * rows] += left[i + k * rows] * right[k + j * inner];
      }
    }
  }
  return nullptr;
}

}  // namespace

const std::array<Function, kFunctionCount> kFunctions = {{{"echo", echo}, {"product", product}}};

std::optional<std::size_t> findFunction(std::string_view name) {
  for (std::size_t i = 0; i < kFunctions.size(); ++i) {
    if (kFunctions[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace kel
