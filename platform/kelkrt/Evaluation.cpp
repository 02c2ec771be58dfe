#include <algorithm>
#include <cstdio>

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
  char composedMessage[128];
};

thread_local LastFailure lastFailure;
thread_local std::optional<kel::ScriptedText> scriptedText;

bool fail(const char* name, const char* message) {
  std::snprintf(lastFailure.innermostLine, sizeof lastFailure.innermostLine, "in %s", name);
  lastFailure.message = message;
  lastFailure.lines[0] = lastFailure.innermostLine;
  lastFailure.lines[1] = "in kelFeval";
  lastFailure.lineCount = 2;
  return false;
}

}  // namespace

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
  if (!index || !offered->test(*index)) {
    std::snprintf(lastFailure.composedMessage, sizeof lastFailure.composedMessage,
                  "Undefined function '%s'.", name);
    return fail(name, lastFailure.composedMessage);
  }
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
