#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "support/JniProbe.h"

// A test in a real JVM under the probe. It starts without class proxies, and fails when it leaves
// behind a pending exception, a reference, a pin, or anything of the platform.
class JvmTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // None of these is observed, so a reference that they return needs no deleting.
  // A new value, by its name in Samples.java.
  template <class T = jobject>
  T sample(const char* name) {
    return static_cast<T>(callSamples("get", "(Ljava/lang/String;)Ljava/lang/Object;", text(name)));
  }
  jstring text(const char* utf8);
  // Its simple class name and value, as "int[] [1, 2]"; a Throwable's value is its message.
  std::string show(jobject object);
  // Shows and clears what is pending; empty when nothing is.
  std::string takeException();
  jobject callSamples(const char* method, const char* signature, jobject argument);

  JNIEnv* env = nullptr;
};
