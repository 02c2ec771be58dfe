// Evaluating a component function.

#include "jconvert/JConvert.h"
#include "jproxy/JHMArrayProxy.h"
#include "jproxy/JHMExceptionProxy.h"
#include "jproxy/JHMJavaObjectRefProxy.h"
#include "jproxy/JListIteratorProxy.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JStringProxy.h"
#include "jproxy/ModifiedUtf8.h"
#include "kelkrt.h"
#include "natives/Boundary.h"
#include "natives/Handles.h"
#include "natives/NativeArrayList.h"

namespace {

// Of the instance's last failure.
class StackTrace {
 public:
  explicit StackTrace(kelInstance* instance) : count_(kelGetStackTrace(instance, &lines_)) {}
  StackTrace(const StackTrace&) = delete;
  StackTrace& operator=(const StackTrace&) = delete;
  ~StackTrace() { kelFreeStackTrace(&lines_, count_); }

  int count() const { return count_; }
  const char* line(int i) const { return lines_[i]; }

 private:
  char** lines_ = nullptr;
  int count_;
};

void raiseLastFailure(JNIEnv* env, kelInstance* instance) {
  const NewJStringProxy message = newOutsideText(env, kelGetLastErrorMessage(instance));
  const StackTrace trace(instance);
  NewJObjectArrayProxy<JStringProxy> lines(env, trace.count());
  lines.generate([&](jsize i) { return newOutsideText(env, trace.line(i)).detach(); });
  const NewJHMExceptionProxy exception(env, message.getRef(), lines.getRef(), trace.count());
  JProxyThrow(env, exception.getRef());
}

OwnedArray toInput(JNIEnv* env, const JObjectProxy& value) {
  if (value.isNull() || !value.isInstanceOf<JHMJavaObjectRefClassProxy>()) {
    return JConvert::toNative(env, value.getRef());
  }
  // The global reference is the runtime's from here on.
  const JObjectRef held = JHMJavaObjectRefProxy(value).get();
  return OwnedArray(kelJObject2tJava(JProxyNewGlobalRef(env, held.getRef())));
}

void convertInputs(JNIEnv* env, const JListIteratorProxy& inputs, NativeArrayList& slots) {
  for (unsigned i = 0; inputs.hasNext(); ++i) {
    if (i == slots.count()) fail(env, java::kIllegalArgumentException, "More inputs than nargin");
    const JObjectProxy value(inputs.next());
    *slots.at(i) = toInput(env, value).release();
    if (*slots.at(i) == nullptr) failOutOfMemory(env);
  }
}

void deliverOutputs(JNIEnv* env, const JListIteratorProxy& outputs, NativeArrayList& slots) {
  for (unsigned i = 0; i < slots.count() && outputs.hasNext(); ++i) {
    outputs.next();
    outputs.set(NewJHMArrayProxy(env, slots.take(i)).getRef());
  }
}

}  // namespace

extern "C" {

// True even after a failure, which only the exception reports.
JNIEXPORT jboolean JNICALL Java_com_hollowmere_toolbox_linkforge_internal_HMKRT__1kelFeval(
    JNIEnv* env, jclass, jobject instanceHandle, jstring functionName, jint nargout,
    jobject outputs, jint nargin, jobject inputs) {
  guarded(env, [&] {
    requireNonNull(env, outputs, "outputs is null");
    requireNonNull(env, inputs, "inputs is null");
    if (nargout < 0 || nargin < 0) {
      fail(env, java::kIllegalArgumentException, "Negative argument count");
    }
    JStringProxy name(env, functionName);
    const JListIteratorProxy outputIterator(env, outputs);
    const JListIteratorProxy inputIterator(env, inputs);
    NativeArrayList outputSlots(static_cast<unsigned>(nargout));
    NativeArrayList inputSlots(static_cast<unsigned>(nargin));
    auto* instance = pointerOf<kelInstance>(env, instanceHandle);

    convertInputs(env, inputIterator, inputSlots);
    if (kelFeval(instance, name.utfChars(), nargout, outputSlots.items(), nargin,
                 inputSlots.items())) {
      deliverOutputs(env, outputIterator, outputSlots);
    } else {
      raiseLastFailure(env, instance);
    }
  });
  return JNI_TRUE;
}

}  // extern "C"
