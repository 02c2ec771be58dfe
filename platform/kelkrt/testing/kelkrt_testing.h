// What tests may see of libkelkrt and do to it.
#pragma once

#include <string>

#include "kelkrt.h"

// The journal has a line for each call, with what the runtime was handed. Taking it ends it.
KEL_API void kelTestStartJournal();
KEL_API std::string kelTestTakeJournal();

// Component data and instances. Options and texts are blocks of libzu, and counted there.
KEL_API int kelTestLiveHandles();
KEL_API bool kelTestHasErrorHandler();
KEL_API bool kelTestHasClassLoader();

// Reports through the internal error handler, from the calling thread.
KEL_API void kelTestReportError(const char* text);

// This thread's next evaluation fails with `text` as its message and as each of `lineCount` stack
// lines, or its next display gives `text`. The text may be null, and is not copied.
KEL_API void kelTestScriptText(const char* text, int lineCount);
