/*
 * Swaps the function table of a JNIEnv for one whose entries check each call, may fail it, forward
 * it to the real JVM and adjust a counter. A rule per function says whether it may run with an
 * exception pending, how it fails and what it counts. startProbing installs the table and
 * stopProbing must restore the real one before the next start. Unobserved puts the real table back
 * for a scope, and the hooks use it so that their own JNI calls go unseen.
 */
#include "support/JniProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include "support/HeapProbe.h"

JniProbe jniProbe;

namespace {

const JNINativeInterface_* realFunctions;

enum Kind {
  kSafeWhilePending,
  kCannotFail,
  kRaises,
  kFailsSilently,  // as HotSpot does when malloc fails
};

struct Rule {
  const char* name;
  Kind kind;
  int JniProbe::*counter;  // up for a result that is not null, down for a function without one
};

// Checks the call, and returns whether it is to fail.
bool enter(JNIEnv* env, const Rule& rule) {
  if (rule.kind == kSafeWhilePending) return false;
  EXPECT_FALSE(env->ExceptionCheck()) << rule.name << " with an exception pending";
  if (rule.kind == kCannotFail) return false;
  // Starting from 3, two fallible calls pass and the third fails; after that the countdown rests
  // at 0 and nothing fails.
  if (jniProbe.failureCountdown <= 0 || --jniProbe.failureCountdown != 0) return false;
  if (rule.kind == kRaises) {
    // These calls go straight to the JVM because the caller holds an Unobserved; otherwise they
    // would enter the hooks again.
    jclass error = env->FindClass("java/lang/OutOfMemoryError");
    env->ThrowNew(error, "injected");
    env->DeleteLocalRef(error);
  }
  return true;
}

void count(const Rule& rule, int change) {
  if (rule.counter != nullptr) jniProbe.*rule.counter += change;
  EXPECT_LE(jniProbe.locals, jniProbe.localCapacity) << rule.name << " beyond the capacity";
}

template <auto kFunction>
struct Hook;

// Takes the result and argument types from the table's member pointer, so one template fits each
// signature and each function has its own static rule.
template <class Result, class... Arguments,
          Result (*JNINativeInterface_::*kFunction)(JNIEnv*, Arguments...)>
struct Hook<kFunction> {
  static inline Rule rule;

  static Result call(JNIEnv* env, Arguments... arguments) {
    const Unobserved forwarding(env);
    if (enter(env, rule)) return Result();
    if constexpr (std::is_void_v<Result>) {
      (realFunctions->*kFunction)(env, arguments...);
      // Goes down whatever the arguments are, so a release of null would change the count too.
      count(rule, -1);
    } else {
      const Result result = (realFunctions->*kFunction)(env, arguments...);
      count(rule, result == Result() ? 0 : 1);
      return result;
    }
  }
};

// Has its own function because a failed Hook returns 0, which here means JNI_OK.
jint ensureLocalCapacity(JNIEnv* env, jint capacity) {
  const Unobserved forwarding(env);
  if (enter(env, {"EnsureLocalCapacity", kFailsSilently, nullptr})) return JNI_ERR;
  // The request is for so many more than are held: with 10 live, asking for 20 raises the limit
  // from 16 to 30. A smaller sum leaves it as it is.
  jniProbe.localCapacity = std::max(jniProbe.localCapacity, jniProbe.locals + capacity);
  return env->EnsureLocalCapacity(capacity);
}

jobject newObject(JNIEnv* env, jclass cls, jmethodID constructor, va_list arguments) {
  jobject object = Hook<&JNINativeInterface_::NewObjectV>::call(env, cls, constructor, arguments);
  const Unobserved reporting(env);
  // Runs after the hook has counted the object, and unobserved, so the callback's JNI calls do not
  // disturb the counts.
  if (object != nullptr && jniProbe.onNewObject) jniProbe.onNewObject(object);
  return object;
}

void unknownFunction() {
  ADD_FAILURE() << "A JNI function that the probe has no rule for. Is it in JNI 1.4?";
  std::abort();
}

JNINativeInterface_ hookedFunctions() {
  // Fills the whole table first, so that an entry without a hook below stops the test program.
  // memcpy is used as the slots have different function types.
  void (*entries[sizeof(JNINativeInterface_) / sizeof(void*)])();
  std::fill(std::begin(entries), std::end(entries), unknownFunction);
  JNINativeInterface_ table;
  std::memcpy(&table, entries, sizeof table);

  constexpr auto kLocals = &JniProbe::locals;
  constexpr auto kPins = &JniProbe::pins;
#define HOOK(name, kind, counter)                                   \
  Hook<& JNINativeInterface_::name>::rule = {#name, kind, counter}; \
  table.name = Hook<&JNINativeInterface_::name>::call
// The V forms are enough, because the variadic C++ members of JNIEnv forward to them.
#define HOOK_PRIMITIVE(Type)                                    \
  HOOK(Call##Type##MethodV, kRaises, nullptr);                  \
  HOOK(CallStatic##Type##MethodV, kRaises, nullptr);            \
  HOOK(New##Type##Array, kRaises, kLocals);                     \
  HOOK(Get##Type##ArrayElements, kFailsSilently, kPins);        \
  HOOK(Release##Type##ArrayElements, kSafeWhilePending, kPins); \
  HOOK(Set##Type##ArrayRegion, kCannotFail, nullptr)

  HOOK(ExceptionCheck, kSafeWhilePending, nullptr);
  HOOK(ExceptionClear, kSafeWhilePending, nullptr);
  HOOK(ExceptionOccurred, kSafeWhilePending, kLocals);
  HOOK(Throw, kCannotFail, nullptr);
  HOOK(ThrowNew, kCannotFail, nullptr);
  HOOK(NewLocalRef, kRaises, kLocals);
  HOOK(DeleteLocalRef, kSafeWhilePending, kLocals);
  HOOK(NewGlobalRef, kFailsSilently, &JniProbe::globals);
  HOOK(DeleteGlobalRef, kSafeWhilePending, &JniProbe::globals);
  HOOK(NewWeakGlobalRef, kRaises, &JniProbe::weaks);
  HOOK(DeleteWeakGlobalRef, kSafeWhilePending, &JniProbe::weaks);
  HOOK(FindClass, kRaises, kLocals);
  HOOK(GetObjectClass, kCannotFail, kLocals);
  HOOK(IsSameObject, kCannotFail, nullptr);
  HOOK(IsInstanceOf, kCannotFail, nullptr);
  HOOK(GetMethodID, kRaises, nullptr);
  HOOK(GetStaticMethodID, kRaises, nullptr);
  HOOK(GetFieldID, kRaises, nullptr);
  HOOK(NewObjectV, kRaises, kLocals);
  HOOK(CallObjectMethodV, kRaises, kLocals);
  HOOK(CallStaticObjectMethodV, kRaises, kLocals);
  HOOK(CallVoidMethodV, kRaises, nullptr);
  HOOK(NewString, kRaises, kLocals);
  HOOK(NewStringUTF, kRaises, kLocals);
  HOOK(GetStringLength, kCannotFail, nullptr);
  HOOK(GetStringUTFLength, kCannotFail, nullptr);
  HOOK(GetStringChars, kFailsSilently, kPins);
  HOOK(GetStringUTFChars, kFailsSilently, kPins);
  HOOK(ReleaseStringChars, kSafeWhilePending, kPins);
  HOOK(ReleaseStringUTFChars, kSafeWhilePending, kPins);
  HOOK(GetArrayLength, kCannotFail, nullptr);
  HOOK(NewObjectArray, kRaises, kLocals);
  HOOK(GetObjectArrayElement, kCannotFail, kLocals);
  HOOK(SetObjectArrayElement, kRaises, nullptr);
  HOOK_PRIMITIVE(Boolean);
  HOOK_PRIMITIVE(Byte);
  HOOK_PRIMITIVE(Char);
  HOOK_PRIMITIVE(Short);
  HOOK_PRIMITIVE(Int);
  HOOK_PRIMITIVE(Long);
  HOOK_PRIMITIVE(Float);
  HOOK_PRIMITIVE(Double);
  table.EnsureLocalCapacity = ensureLocalCapacity;
  // Must follow the HOOK lines, since the one for NewObjectV sets this slot too; newObject still
  // needs the rule from it.
  table.NewObjectV = newObject;
  return table;
}

}  // namespace

void startProbing(JNIEnv* env) {
  static const JNINativeInterface_ hooked = hookedFunctions();
  jniProbe = {};
  jniProbe.localCapacity = 16;
  realFunctions = std::exchange(env->functions, &hooked);
}

void stopProbing(JNIEnv* env) { env->functions = realFunctions; }

Unobserved::Unobserved(JNIEnv* env)
    : env_(env),
      functions_(std::exchange(env->functions, realFunctions)),
      watchedHeap_(std::exchange(heapProbe.watching, false)) {}

Unobserved::~Unobserved() {
  // Puts back what was found, which need not be the hooks, so that one inside another keeps the
  // real table until the outer one ends.
  env_->functions = functions_;
  heapProbe.watching = watchedHeap_;
}
