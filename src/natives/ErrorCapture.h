#pragma once

#include <sstream>
#include <string>
#include <thread>

// Collects the error text of one initialisation, which runs on the thread that makes the capture.
// Any number may live at once, side by side or nested; the runtime has our handler while one does.
class ErrorCapture {
 public:
  ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;
  ~ErrorCapture();

  std::string text() const;

 private:
  static int initErrorHandler(const char* text) noexcept;

  std::thread::id thread_ = std::this_thread::get_id();
  std::ostringstream initErrorStream_;
};
