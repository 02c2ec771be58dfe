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

// As printf, into a buffer of this thread that holds it until the next call.
[[gnu::format(printf, 1, 2)]] const char* composeMessage(const char* format, ...);

// What a test wants the runtime to say next.
struct ScriptedText {
  const char* text;
  int lineCount;
};

std::optional<ScriptedText> takeScriptedText();

}  // namespace kel
