#include "Journal.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "kelkrt_testing.h"

namespace {

std::atomic<bool> isOpen{false};
std::mutex mutex;
std::string journal;

}  // namespace

namespace kel {

bool journalIsOpen() { return isOpen; }

void addToJournal(const std::string& line) {
  const std::lock_guard lock(mutex);
  journal += line + '\n';
}

void describe(std::ostream& out, const char* text) {
  if (text == nullptr) {
    out << "null";
  } else {
    out << '\'' << text << '\'';
  }
}

void describe(std::ostream& out, int number) { out << number; }

void describe(std::ostream& out, const kelPrintHandler* handler) {
  describe(out, handler == nullptr ? nullptr : handler->stream);
}

void describe(std::ostream& out, TextList list) {
  out << '[';
  for (unsigned i = 0; i < list.count; ++i) describe(out << (i == 0 ? "" : " "), list.texts[i]);
  out << ']';
}

}  // namespace kel

void kelTestStartJournal() { isOpen = true; }

std::string kelTestTakeJournal() {
  const std::lock_guard lock(mutex);
  isOpen = false;
  return std::exchange(journal, {});
}
