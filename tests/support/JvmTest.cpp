/*
 * Starts one JVM for the whole process and wraps each test in a local frame and the JNI probe. The
 * helpers run unobserved and leave the references they return to the frame, so that only the code
 * under test is counted. After a test, the pending exception, the counters and the platform's live
 * objects must all be back to none.
 */
#include "support/JvmTest.h"

#include <cstdlib>

#include "jproxy/JClassProxy.h"
#include "kelkrt_testing.h"
#include "natives/StandaloneClassLoader.h"
#include "zu_testing.h"

namespace {

JNIEnv* startJvm() {
  std::string arguments[] = {"-Xcheck:jni", "-Xmx128m", "-XX:+UseSerialGC", "-Xint",
                             std::string("-Djava.class.path=") + HMKRT_TEST_CLASS_PATH};
  JavaVMOption options[std::size(arguments)] = {};
  for (std::size_t i = 0; i < std::size(arguments); ++i) {
    options[i].optionString = arguments[i].data();
  }
  JavaVMInitArgs init{JNI_VERSION_1_4, std::size(options), options, JNI_FALSE};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &init) != JNI_OK) std::abort();
  // Its threads must have stopped before the statics of libjvm are destroyed.
  static JavaVM* const started = vm;
  std::atexit([] { started->DestroyJavaVM(); });
  return static_cast<JNIEnv*>(env);
}

}  // namespace

void JvmTest::SetUp() {
  // Created by the first test and shared by the rest, as the process cannot create a second JVM.
  static JNIEnv* const mainEnv = startJvm();
  env = mainEnv;
  // Comes before the probe starts, as the probe has no rule for PushLocalFrame and would abort.
  // TearDown pops the frame after stopProbing for the same reason.
  ASSERT_EQ(env->PushLocalFrame(1024), JNI_OK);
  startProbing(env);
}

void JvmTest::TearDown() {
  EXPECT_EQ(takeException(), "");
  withdrawClassLoader();
  // Releases the weak references of the class proxies while the probe can still count them.
  ClassProxyRegistry::disposeAll(env);
  stopProbing(env);
  env->PopLocalFrame(nullptr);
  EXPECT_EQ(jniProbe.locals, 0);
  EXPECT_EQ(jniProbe.globals, 0);
  EXPECT_EQ(jniProbe.weaks, 0);
  EXPECT_EQ(jniProbe.pins, 0);
  EXPECT_EQ(zuTestLiveArrays(), 0);
  EXPECT_EQ(zuTestLiveBlocks(), 0);
  EXPECT_EQ(kelTestLiveHandles(), 0);
  EXPECT_FALSE(kelTestHasErrorHandler());
  EXPECT_EQ(kelReleaseMutex(), -1) << "the runtime's mutex was still held";
}

jstring JvmTest::text(const char* utf8) {
  const Unobserved unobserved(env);
  return env->NewStringUTF(utf8);
}

jobject JvmTest::callSamples(const char* method, const char* signature, jobject argument) {
  const Unobserved unobserved(env);
  jclass samples = env->FindClass("Samples");
  jobject result = env->CallStaticObjectMethod(
      samples, env->GetStaticMethodID(samples, method, signature), argument);
  EXPECT_FALSE(env->ExceptionCheck()) << "in Samples." << method;
  env->DeleteLocalRef(samples);
  return result;
}

std::string JvmTest::show(jobject object) {
  const Unobserved unobserved(env);
  auto* shown =
      static_cast<jstring>(callSamples("show", "(Ljava/lang/Object;)Ljava/lang/String;", object));
  const char* characters = env->GetStringUTFChars(shown, nullptr);
  std::string result = characters;
  env->ReleaseStringUTFChars(shown, characters);
  return result;
}

std::string JvmTest::takeException() {
  const Unobserved unobserved(env);
  jthrowable pending = env->ExceptionOccurred();
  // Must come before show, which calls into Java and may not do so with an exception pending.
  env->ExceptionClear();
  return pending == nullptr ? "" : show(pending);
}
