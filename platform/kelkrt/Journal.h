// What the runtime was handed, written down while a test listens.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "kelkrt.h"

struct kelPrintHandler {
  const char* stream;
};

namespace kel {

struct TextList {
  kelTexts texts;
  unsigned count;
};

bool journalIsOpen();
void addToJournal(const std::string& line);

void describe(std::ostream& out, const char* text);
void describe(std::ostream& out, int number);
void describe(std::ostream& out, const kelPrintHandler* handler);
void describe(std::ostream& out, TextList list);

template <class... Arguments>
void note(const char* call, const Arguments&... arguments) {
  if (!journalIsOpen()) return;
  std::ostringstream line;
  line << call;
  ((line << ' ', describe(line, arguments)), ...);
  addToJournal(line.str());
}

}  // namespace kel
