#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "Journal.h"
#include "kelkrt.h"

namespace {

kelPrintHandler outputHandler{"out"};
kelPrintHandler errorHandler{"err"};

std::atomic<int> inhibitions{0};

std::recursive_mutex processMutex;
thread_local int timesHeld = 0;

}  // namespace

kelPrintHandler* kelGetJavaSystemPrintHandler(const char* stream) noexcept {
  return std::strcmp(stream, errorHandler.stream) == 0 ? &errorHandler : &outputHandler;
}

// No function prints or opens a file, so neither the handlers nor the macros need keeping.
void kelSetDefaultPrintHandlers(kelPrintHandler* output, kelPrintHandler* error) noexcept {
  kel::note("setPrintHandlers", output, error);
}

void kelAddCanonicalPathMacro(const char* macro, const char* path) noexcept {
  kel::note("addPathMacro", macro, path);
}

int kelInhibitShutdown() noexcept { return ++inhibitions; }

int kelUninhibitShutdown() noexcept {
  int count = inhibitions;
  while (count > 0 && !inhibitions.compare_exchange_weak(count, count - 1)) {
  }
  return std::max(count - 1, 0);
}

bool kelIsStandaloneMode() noexcept { return true; }

bool kelIsKxc() noexcept { return false; }

int kelAcquireMutex() noexcept {
  processMutex.lock();
  ++timesHeld;
  return 0;
}

int kelReleaseMutex() noexcept {
  if (timesHeld == 0) return -1;
  --timesHeld;
  processMutex.unlock();
  return 0;
}

// FNV-1a.
int kelHashNBytes(unsigned seed, std::size_t count, const void* bytes) noexcept {
  unsigned hash = 2166136261U ^ seed;
  for (std::size_t i = 0; i < count; ++i) {
    hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 16777619U;
  }
  return static_cast<int>(hash);
}
