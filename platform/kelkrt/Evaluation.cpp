#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Components.h"
#include "Journal.h"
#include "Texts.h"
#include "kelkrt_testing.h"

namespace {

// Fixed buffers: reporting a failure must not need memory, and a thread_local with a destructor
// would keep the library from being unloaded.
struct LastFailure {
  const char* message;
  const char* lines[2];
  int lineCount;
  char innermostLine[128];
  char composedMessage[256];
};

thread_local LastFailure lastFailure;
thread_local std::optional<kel::ScriptedText> scriptedText;

bool fail(const char* name, const char* message) {
  constexpr std::size_t kRoomForName = sizeof lastFailure.innermostLine - sizeof "in ";
  std::snprintf(lastFailure.innermostLine, sizeof lastFailure.innermostLine, "in %.*s",
                kel::wholeCharacters(name, kRoomForName), name);
  lastFailure.message = message;
  lastFailure.lines[0] = lastFailure.innermostLine;
  lastFailure.lines[1] = "in kelFeval";
  lastFailure.lineCount = 2;
  return false;
}

// A long name is cut short, so that the list always fits.
const char* noSuchFunction(const char* name, const kel::FunctionSet& offered) {
  char list[64] = "";
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (!offered.test(i)) continue;
    const std::size_t used = std::strlen(list);
    std::snprintf(list + used, sizeof list - used, "%s%s", used == 0 ? "" : ", ",
                  kel::kFunctions[i].name);
  }
  constexpr std::size_t kLongestName = 128;
  return kel::composeMessage("The component has no function '%.*s'. It has %s.",
                             kel::wholeCharacters(name, kLongestName), name,
                             offered.none() ? "none at all" : list);
}

}  // namespace

const char* kel::composeMessage(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(lastFailure.composedMessage, sizeof lastFailure.composedMessage, format, values);
  va_end(values);
  return lastFailure.composedMessage;
}

std::optional<kel::ScriptedText> kel::takeScriptedText() {
  return std::exchange(scriptedText, std::nullopt);
}

bool kelFeval(kelInstance* instance, const char* name, int nargout, zuArray** outputs, int nargin,
              zuArray** inputs) noexcept {
  kel::note("feval", name, nargout, nargin);
  if (const auto script = kel::takeScriptedText()) {
    lastFailure = {script->text, {script->text, script->text}, script->lineCount, {}, {}};
    return false;
  }
  if (name == nullptr) name = "";
  const auto offered = kel::functionsOf(instance);
  if (!offered) return fail(name, "The component instance is not valid.");
  const auto index = kel::findFunction(name);
  if (!index || !offered->test(*index)) return fail(name, noSuchFunction(name, *offered));
  const char* complaint = kel::kFunctions[*index].run(nargout, outputs, nargin, inputs);
  return complaint == nullptr || fail(name, complaint);
}

const char* kelGetLastErrorMessage(kelInstance*) noexcept { return lastFailure.message; }

int kelGetStackTrace(kelInstance*, char*** lines) noexcept {
  const int count = lastFailure.lineCount;
  *lines = static_cast<char**>(zuCalloc(static_cast<std::size_t>(count), sizeof(char*)));
  if (*lines == nullptr) return 0;
  std::transform(lastFailure.lines, lastFailure.lines + count, *lines, kel::copyText);
  return count;
}

void kelFreeStackTrace(char*** lines, int count) noexcept {
  if (*lines == nullptr) return;
  std::for_each(*lines, *lines + count, zuFree);
  zuFree(std::exchange(*lines, nullptr));
}

void kelTestScriptText(const char* text, int lineCount) {
  scriptedText = {text, std::clamp(lineCount, 0, 2)};
}
