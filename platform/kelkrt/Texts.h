// Texts that the runtime hands out.
#pragma once

#include <cstring>
#include <optional>
#include <utility>

#include "zu.h"

namespace kel {

// A block for zuFree; null for a null text and when memory runs out.
inline char* copyText(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t bytes = std::strlen(text) + 1;
  void* block = zuCalloc(bytes, 1);
  return block == nullptr ? nullptr : static_cast<char*>(std::memcpy(block, text, bytes));
}

// The length of the longest start of `text` that has at most `most` bytes and ends between two
// characters, for "%.*s".
inline int wholeCharacters(const char* text, std::size_t most) {
  constexpr unsigned kContinuationMask = 0xC0;
  constexpr unsigned kContinuation = 0x80;
  std::size_t length = 0;
  while (length < most && text[length] != '\0') ++length;
  // A continuation byte after the cut belongs to a character that the cut would split.
  while (length > 0 &&
         (static_cast<unsigned char>(text[length]) & kContinuationMask) == kContinuation) {
    --length;
  }
  return static_cast<int>(length);
}

// As printf, into a buffer of this thread that holds it until the next call.
[[gnu::format(printf, 1, 2)]] const char* composeMessage(const char* format, ...);

// What a test wants the runtime to say next.
struct ScriptedText {
  const char* text;
  int lineCount;
};

std::optional<ScriptedText> takeScriptedText();

}  // namespace kel
