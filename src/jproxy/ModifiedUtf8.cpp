#include "jproxy/ModifiedUtf8.h"

#include <cstddef>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

struct Sequence {
  char32_t codePoint;
  std::size_t length;  // 0: malformed
};

// The terminator is no continuation byte, so this never reads past it.
Sequence decode(const char* text) {
  const auto byteAt = [&](std::size_t i) -> char32_t {
    return static_cast<unsigned char>(text[i]);
  };
  const char32_t lead = byteAt(0);
  if (lead < 0x80) return {lead, 1};
  if (lead < 0xC0 || lead >= 0xF8) return {};

  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t codePoint = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byteAt(i) & 0xC0) != 0x80) return {};
    codePoint = codePoint << 6 | (byteAt(i) & 0x3F);
  }
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
  const bool isModifiedNul = length == 2 && codePoint == 0;
  const bool inRange = codePoint >= kLeastOfLength[length] && codePoint <= kLastCodePoint;
  return inRange || isModifiedNul ? Sequence{codePoint, length} : Sequence{};
}

void appendThreeBytes(std::string& out, char32_t unit) {
  out += static_cast<char>(0xE0 | unit >> 12);
  out += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
  out += static_cast<char>(0x80 | (unit & 0x3F));
}

}  // namespace

std::string toModifiedUtf8(const char* text) {
  std::string out;
  while (text != nullptr && *text != '\0') {
    const auto [codePoint, length] = decode(text);
    if (length == 0) {
      appendThreeBytes(out, kReplacement);
    } else if (codePoint >= kFirstSupplementary) {
      appendThreeBytes(out, kHighSurrogates + ((codePoint - kFirstSupplementary) >> 10));
      appendThreeBytes(out, kLowSurrogates + (codePoint & 0x3FF));
    } else {
      out.append(text, length);
    }
    text += length == 0 ? 1 : length;
  }
  return out;
}
