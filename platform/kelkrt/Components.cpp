#include "Components.h"

#include <atomic>
#include <cstdint>
#include <istream>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <sstream>
#include <string>

#include "Journal.h"
#include "kelkrt_testing.h"

struct kelComponentOptions {
  std::istream* archive;
  int length;
};

namespace {

// Handles are serial numbers, never reused, so a stale one can't pass for a living one.
using Serial = std::uintptr_t;

std::mutex tableMutex;
Serial lastSerial = 0;
std::set<Serial> componentData;
std::map<Serial, kel::FunctionSet> instances;

std::atomic<kelErrorHandler> errorHandler{nullptr};

Serial serialOf(const void* handle) { return reinterpret_cast<Serial>(handle); }

bool fail(const char* text) {
  if (const kelErrorHandler handler = errorHandler) handler(text);
  return false;
}

bool readArchive(const kelComponentOptions& options, kel::FunctionSet& functions) {
  std::string text;
  const auto wanted = static_cast<std::size_t>(options.length);
  for (char c = 0; text.size() < wanted && options.archive->get(c);) text += c;
  if (options.length != -1 && text.size() != wanted) {
    return fail("The archive is shorter than its stated length.\n");
  }
  std::istringstream lines(text);
  lines.exceptions(std::ios::badbit);
  for (std::string name; std::getline(lines, name);) {
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.empty()) continue;
    const auto index = kel::findFunction(name);
    if (!index) return fail(("The runtime has no function '" + name + "'.\n").c_str());
    functions.set(*index);
  }
  return true;
}

bool isLiving(const kelComponentData* data) {
  const std::lock_guard lock(tableMutex);
  return componentData.count(serialOf(data)) != 0;
}

}  // namespace

std::optional<kel::FunctionSet> kel::functionsOf(const kelInstance* instance) {
  const std::lock_guard lock(tableMutex);
  const auto found = instances.find(serialOf(instance));
  return found == instances.end() ? std::nullopt : std::optional(found->second);
}

kelComponentData* kelCreateComponentData(const char* arg0, const char* arg1, const char* arg2,
                                         const char* arg3, kelTexts arg4, unsigned count4,
                                         kelTexts arg5, unsigned count5, kelTexts arg6,
                                         unsigned count6, kelTexts arg7, unsigned count7,
                                         kelTexts arg8, unsigned count8, const char* arg9,
                                         const char* arg10, kelTexts arg11,
                                         unsigned count11) noexcept {
  using kel::TextList;
  kel::note("createData", arg0, arg1, arg2, arg3, TextList{arg4, count4}, TextList{arg5, count5},
            TextList{arg6, count6}, TextList{arg7, count7}, TextList{arg8, count8}, arg9, arg10,
            TextList{arg11, count11});
  try {
    const std::lock_guard lock(tableMutex);
    componentData.insert(++lastSerial);
    return reinterpret_cast<kelComponentData*>(lastSerial);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void kelDestroyComponentData(kelComponentData* data) noexcept {
  const std::lock_guard lock(tableMutex);
  componentData.erase(serialOf(data));
}

kelComponentOptions* kelCreateComponentOptions(bool flag, int mode, const char* location,
                                               std::istream* archive, int length) noexcept {
  kel::note("createOptions", flag, mode, location, archive != nullptr, length);
  if (length < -1) return nullptr;
  void* block = zuCalloc(1, sizeof(kelComponentOptions));
  return block == nullptr ? nullptr : new (block) kelComponentOptions{archive, length};
}

void kelDestroyComponentOptions(kelComponentOptions* options) noexcept { zuFree(options); }

bool kelInitializeComponentInstanceEx(kelInstance** instance, kelComponentData* data,
                                      kelComponentOptions* options, int setting1, int setting2,
                                      int setting3, kelPrintHandler* error,
                                      kelPrintHandler* output) noexcept {
  kel::note("initialize", setting1, setting2, setting3, error, output);
  if (!isLiving(data)) return fail("The component data is not valid.\n");
  try {
    kel::FunctionSet functions;
    if (options->archive == nullptr) {
      functions.set();
    } else if (!readArchive(*options, functions)) {
      return false;
    }
    const std::lock_guard lock(tableMutex);
    instances.emplace(++lastSerial, functions);
    *instance = reinterpret_cast<kelInstance*>(lastSerial);
    return true;
  } catch (const std::exception&) {
    return fail("Out of memory.\n");
  }
}

void kelSetInternalErrorHandler(kelErrorHandler handler) noexcept { errorHandler = handler; }

bool kelTerminateInstance(kelInstance** instance) noexcept {
  kel::note("terminate");
  const std::lock_guard lock(tableMutex);
  const bool wasLiving = instances.erase(serialOf(*instance)) != 0;
  *instance = nullptr;
  return wasLiving;
}

// No function opens a figure, so there is none to close or to wait for.
void kelKillAllFigures(kelInstance* instance) noexcept {
  if (kel::functionsOf(instance)) kel::note("killFigures");
}

void kelWaitForFiguresToDie(kelInstance* instance) noexcept {
  if (kel::functionsOf(instance)) kel::note("waitForFigures");
}

kelInstance* kelGetActiveKRT() noexcept {
  const std::lock_guard lock(tableMutex);
  return instances.empty() ? nullptr : reinterpret_cast<kelInstance*>(instances.rbegin()->first);
}

int kelTestLiveHandles() {
  const std::lock_guard lock(tableMutex);
  return static_cast<int>(componentData.size() + instances.size());
}

bool kelTestHasErrorHandler() { return errorHandler != nullptr; }

void kelTestReportError(const char* text) { fail(text); }
