// Sits between this thread and the real JVM: counts references and pins, fails calls on request,
// and fails the test for a call that JNI forbids or that the probe does not know.
#pragma once

#include <jni.h>

#include <functional>

struct JniProbe {
  int locals;
  int globals;
  int weaks;
  int pins;
  int localCapacity;
  int failureCountdown;  // the fallible call that brings it to 0 fails
  std::function<void(jobject)> onNewObject;
};

extern JniProbe jniProbe;

// From zero, and with the 16 local references that JNI promises a native method.
void startProbing(JNIEnv* env);
void stopProbing(JNIEnv* env);

// While one lives, neither probe sees what the thread does.
class Unobserved {
 public:
  explicit Unobserved(JNIEnv* env);
  Unobserved(const Unobserved&) = delete;
  Unobserved& operator=(const Unobserved&) = delete;
  ~Unobserved();

 private:
  JNIEnv* env_;
  const JNINativeInterface_* functions_;
  bool watchedHeap_;
};
