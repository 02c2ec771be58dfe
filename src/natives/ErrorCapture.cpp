#include "natives/ErrorCapture.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "kelkrt.h"

namespace {

// Guards the list and the texts. Never held while the runtime initialises: that calls into Java,
// which may wait for any other thread.
std::mutex mutex;
// Process-wide, since the runtime's handler takes no context. The oldest comes first.
std::vector<ErrorCapture*> running;

}  // namespace

ErrorCapture::ErrorCapture()
    : initErrorStream_("An error occurred while initializing the component.\n", std::ios::ate) {
  const std::lock_guard lock(mutex);
  running.push_back(this);
  kelSetInternalErrorHandler(initErrorHandler);
}

ErrorCapture::~ErrorCapture() {
  const std::lock_guard lock(mutex);
  running.erase(std::find(running.begin(), running.end(), this));
  if (running.empty()) kelSetInternalErrorHandler(nullptr);
}

std::string ErrorCapture::text() const {
  const std::lock_guard lock(mutex);
  return initErrorStream_.str();
}

int ErrorCapture::initErrorHandler(const char* text) noexcept {
  if (text == nullptr) return 0;
  const std::lock_guard lock(mutex);
  const auto innermost = std::find_if(running.rbegin(), running.rend(), [](const auto* capture) {
    return capture->thread_ == std::this_thread::get_id();
  });
  if (innermost != running.rend()) {
    (*innermost)->initErrorStream_ << text;
  } else {
    // A thread of the runtime's own may be working for any of them.
    for (ErrorCapture* capture : running) capture->initErrorStream_ << text;
  }
  return 0;
}
