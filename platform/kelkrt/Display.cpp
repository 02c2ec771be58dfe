#include <locale>
#include <memory>
#include <sstream>

#include "Texts.h"
#include "kelkrt.h"

namespace {

bool isDenseMatrixOfNumbers(const zuArray* array) {
  const int word = array->classWord;
  return (word == kLogicalClass || (word >= kDoubleClass && word <= kUint64Class)) &&
         array->dimensionCount == 2 && (array->flags & kSparseFlag) == 0;
}

bool writeRows(std::ostream& out, const zuArray* array) {
  const std::unique_ptr<zuArray, void (*)(zuArray*)> matrix(
      zuCreateConvertedCopy(array, kDoubleClass), zuDestroyArray);
  if (matrix == nullptr) return false;
  const auto* real = static_cast<const double*>(matrix->realData);
  const auto* imag = static_cast<const double*>(matrix->imagData);
  const std::size_t rows = matrix->get_dimensions()[0];
  for (std::size_t row = 0; row < rows; ++row) {
    if (row != 0) out << '\n';
    for (std::size_t at = row; at < zuGetNumberOfElements(array); at += rows) {
      out << (at == row ? "" : " ") << real[at];
      if (imag != nullptr) out << std::showpos << imag[at] << std::noshowpos << 'i';
    }
  }
  return true;
}

void writeSummary(std::ostream& out, const zuArray* array) {
  for (unsigned k = 0; k < array->dimensionCount; ++k) {
    out << (k == 0 ? '[' : 'x') << array->get_dimensions()[k];
  }
  out << " array]";
}

}  // namespace

int kelcppArrayToString(const zuArray* array, char** text) noexcept {
  if (const auto script = kel::takeScriptedText()) {
    *text = kel::copyText(script->text);
    return 0;
  }
  try {
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    if (!isDenseMatrixOfNumbers(array)) {
      writeSummary(out, array);
    } else if (!writeRows(out, array)) {
      return 1;
    }
    *text = kel::copyText(out.str().c_str());
    return *text == nullptr ? 1 : 0;
  } catch (const std::exception&) {
    return 1;
  }
}

void kelcppFreeString(char* text) noexcept { zuFree(text); }
