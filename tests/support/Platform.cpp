/*
 * Gives Java code native access to the test platform, to create arrays, make allocations fail,
 * read how much is still live and script or record what the runtime does. The methods convert
 * their arguments and pass them on, and the only state kept here is the script text. Arrays cross
 * as bare addresses in a jlong, so an address must still be that of a live array when it comes
 * back.
 */
#include "Platform.h"

#include <cstdint>
#include <string>

#include "kelkrt_testing.h"
#include "zu_testing.h"

namespace {

// Going through uintptr_t keeps the bits as they are: a 32-bit address is widened with zeros on
// the way out and cut back on the way in.
zuArray* arrayAt(jlong address) {
  return reinterpret_cast<zuArray*>(static_cast<std::uintptr_t>(address));
}

jlong addressOf(const zuArray* array) {
  return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(array));
}

// A negative value wraps: -1 becomes 4294967295.
unsigned size(jint value) { return static_cast<unsigned>(value); }

}  // namespace

extern "C" {

jint Java_Platform_pointerSize(JNIEnv*, jclass) { return sizeof(void*); }

jint Java_Platform_liveArrays(JNIEnv*, jclass) { return zuTestLiveArrays(); }

jint Java_Platform_liveBlocks(JNIEnv*, jclass) { return zuTestLiveBlocks(); }

jint Java_Platform_liveHandles(JNIEnv*, jclass) { return kelTestLiveHandles(); }

jboolean Java_Platform_failAllocation(JNIEnv*, jclass, jint nth) {
  return zuTestFailAllocation(nth);
}

jint Java_Platform_limitBlockSize(JNIEnv*, jclass, jint bytes) {
  return zuTestLimitBlockSize(size(bytes));
}

jint Java_Platform_scopeOf(JNIEnv*, jclass, jlong array) { return zuTestScope(arrayAt(array)); }

jlong Java_Platform_createDense(JNIEnv*, jclass, jint rows, jint columns, jint classID) {
  return addressOf(zuTestCreateDense(size(rows), size(columns), classID));
}

jlong Java_Platform_createSparse(JNIEnv*, jclass, jint rows, jint columns, jint classID,
                                 jint complexity) {
  return addressOf(zuTestCreateSparse(size(rows), size(columns), classID, complexity));
}

jlong Java_Platform_createOpaque(JNIEnv* env, jclass, jobject held) {
  // The local reference ends when this method returns, so the array is given a global one that
  // outlives it.
  return addressOf(kelJObject2tJava(env->NewGlobalRef(held)));
}

void Java_Platform_dropData(JNIEnv*, jclass, jlong array) { zuTestDropData(arrayAt(array)); }

void Java_Platform_setClassWord(JNIEnv*, jclass, jlong array, jint word) {
  arrayAt(array)->classWord = word;
}

void Java_Platform_startJournal(JNIEnv*, jclass) { kelTestStartJournal(); }

jstring Java_Platform_takeJournal(JNIEnv* env, jclass) {
  return env->NewStringUTF(kelTestTakeJournal().c_str());
}

jboolean Java_Platform_hasErrorHandler(JNIEnv*, jclass) { return kelTestHasErrorHandler(); }

void Java_Platform_reportError(JNIEnv* env, jclass, jstring text) {
  const char* characters = env->GetStringUTFChars(text, nullptr);
  kelTestReportError(characters);
  env->ReleaseStringUTFChars(text, characters);
}

jboolean Java_Platform_hasClassLoader(JNIEnv*, jclass) { return kelTestHasClassLoader(); }

jint Java_Platform_releaseMutex(JNIEnv*, jclass) { return kelReleaseMutex(); }

void Java_Platform_scriptText(JNIEnv* env, jclass, jbyteArray text, jint lineCount) {
  if (text == nullptr) return kelTestScriptText(nullptr, lineCount);
  // Static, so that the pointer passed below stays valid after the return, until the next text
  // replaces it.
  static std::string kept;
  const jsize length = env->GetArrayLength(text);
  kept.resize(size(length));
  env->GetByteArrayRegion(text, 0, length, reinterpret_cast<jbyte*>(kept.data()));
  // c_str supplies the final zero byte that the Java array does not have.
  kelTestScriptText(kept.c_str(), lineCount);
}

}  // extern "C"
