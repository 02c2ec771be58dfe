// One call of each kind, failed at every point at which it can fail: the first allocation or JNI
// call, then the second, and so on until the call gets through.

#include <functional>
#include <string>
#include <vector>

#include "arrayaccess/ArrayHeader.h"
#include "jproxy/JNativePtrProxy.h"
#include "kelkrt.h"
#include "natives/Boundary.h"
#include "support/HeapProbe.h"
#include "support/JvmTest.h"
#include "zu_testing.h"

// Builds the exported JNI name, so the tests call the native functions directly, without a Java
// caller.
#define NATIVE(name) Java_com_hollowmere_toolbox_linkforge_internal_HMKRT_##name
// An overloaded native method has its parameter types in its name. The handle comes first, and
// rest holds the others, as IDZ for int, double and boolean.
#define ON_HANDLE(name, rest) \
  NATIVE(name##__Lcom_hollowmere_toolbox_linkforge_internal_NativePtr_2##rest)

namespace {

// Each arms its nth failure, and returns whether the one armed before was still to come.
bool failPlatformAllocation(int nth) { return zuTestFailAllocation(nth); }
// A countdown still above 0 has not reached its failure. Arming with 0 switches the failure off
// and tells whether it was still pending.
bool failHeapAllocation(int nth) { return std::exchange(heapProbe.failureCountdown, nth) > 0; }
bool failJniCall(int nth) { return std::exchange(jniProbe.failureCountdown, nth) > 0; }

constexpr jboolean kTrue = JNI_TRUE;

// How a failure may end, other than in a Java exception.
enum Quiet { kNever, kNull, kNullHandle };

// sweep() repeats a call with a later failure each time, and attemptOnce() surrounds each run with
// new arrays, a new component and the checks. The handles below are replaced for every attempt, so
// a lambda must read them when it runs and must not keep copies from before.
class FailureSweep : public JvmTest {
 protected:
  template <class Native, class... Arguments>
  auto call(Native native, Arguments... arguments) {
    // The class argument is null, so a native method that uses its class has to be called without
    // this helper.
    return native(env, nullptr, arguments...);
  }

  // For a call that succeeds when nothing is failed. It returns its result, if that is an object.
  void sweep(const char* name, Quiet quiet, const std::function<jobject()>& attempt) {
    // Once beforehand, for the buffers that the library grows and then keeps.
    attemptOnce(quiet, attempt, [](bool) { return true; });
    // Counted across all three kinds of failure, which also numbers the attempts in the trace.
    int failures = 0;
    for (const auto arm : {failPlatformAllocation, failHeapAllocation, failJniCall}) {
      // Ends once an attempt gets through, or at the first failed expectation, after which later
      // attempts would only repeat the report.
      for (int nth = 1; !HasFailure(); ++nth, ++failures) {
        SCOPED_TRACE(std::string(name) + ", failure " + std::to_string(failures));
        // Passes nth to arm the failure and 0 to disarm it, so attemptOnce needs to know neither
        // the kind nor the number.
        const bool failed = attemptOnce(quiet, attempt, [&](bool on) { return arm(on ? nth : 0); });
        // By now attemptOnce has destroyed the result too, so what remains was leaked by the call.
        EXPECT_EQ(heapProbe.liveBlocks, 0);
        // The other leak checks, and a new start without class proxies, so making those fails too.
        TearDown();
        SetUp();
        // Comes after the leak checks, so that the attempt which succeeds is checked as well.
        if (!failed) break;
      }
    }
    // A sweep in which nothing could be failed would prove nothing.
    EXPECT_GT(failures, 0) << name;
  }

  jclass nativePtrClass() {
    // Keeps the fixture's own JNI calls apart from those of the call under test, some of which it
    // runs among.
    const Unobserved unobserved(env);
    return env->FindClass(JNativePtrClassProxy::kClassPath);
  }

  jobject handleOf(const void* pointer) {
    const Unobserved unobserved(env);
    jclass cls = nativePtrClass();
    return env->NewObject(cls, env->GetMethodID(cls, "<init>", "(J)V"),
                          static_cast<jlong>(reinterpret_cast<std::uintptr_t>(pointer)));
  }

  // These exist during each attempt.
  jobject dense = nullptr;
  // These handles only borrow. The arrays belong to the cell array that makeArrays() returns and
  // go with it.
  jobject sparse = nullptr;
  jobject cell = nullptr;
  jobject record = nullptr;
  // Made by attemptOnce(), which destroys what this and the next handle point to before it
  // returns.
  jobject componentData = nullptr;
  jobject instance = nullptr;
  jbyteArray serialisedCell = nullptr;

  // What an attempt without a failure must end in: no exception by default, or the text of the one
  // that the call is meant to raise.
  const char* expectedWithoutFailure = "";
  // Must match what the result's NativePtr points to, so tests that create something other than an
  // array replace it.
  std::function<void(void*)> destroyResult = [](void* p) {
    zuDestroyArray(static_cast<zuArray*>(p));
  };

 private:
  // Gives null for a null object and for one that is not a NativePtr, such as a Java array, so
  // that only native results are destroyed afterwards.
  void* pointerIn(jobject object) {
    const Unobserved unobserved(env);
    jclass cls = nativePtrClass();
    if (object == nullptr || !env->IsInstanceOf(object, cls)) return nullptr;
    const jlong address = env->CallLongMethod(object, env->GetMethodID(cls, "get", "()J"));
    EXPECT_FALSE(env->ExceptionCheck());
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
  }

  static std::string bytesOf(const zuArray* array) {
    const OwnedArray row(zuSerialize(array));
    // The length is passed along because the bytes may contain zeros. The string copies them
    // before the row is destroyed.
    return {elementData<char>(row.get(), true), zuGetN(row.get())};
  }

  // A cell array that holds all the others.
  OwnedArray makeArrays() {
    const char* const fields[] = {"a", "b"};
    // Three of the four slots are filled below, so the cell array also has a null element.
    zuArray* inner = zuCreateCellMatrix_730(2, 2);
    zuSetCell_730(inner, 0, zuCreateDoubleMatrix_730(1, 2, kReal));
    zuSetCell_730(inner, 1, zuCreateSparse_730(2, 2, 1, kReal));
    zuSetCell_730(inner, 2, zuCreateStructMatrix_730(1, 1, 2, fields));
    OwnedArray all(zuCreateCellMatrix_730(1, 4));
    unsigned next = 0;
    // Hands the array over to the outer cell array and returns a handle that borrows it. There are
    // four slots, so it can be called four times.
    const auto keep = [&](zuArray* array) {
      zuSetCell_730(all.get(), next++, array);
      return handleOf(array);
    };
    dense = keep(zuCreateDoubleMatrix_730(2, 3, kComplex));
    sparse = keep(zuCreateSparse_730(3, 3, 0, kComplex));
    record = keep(zuCreateStructMatrix_730(1, 2, 2, fields));
    // The inner array goes in last, once it has been filled.
    cell = keep(inner);

    const Unobserved unobserved(env);
    // Taken from the inner cell array, so serialisedCell holds the same contents as cell.
    const std::string bytes = bytesOf(inner);
    const auto size = static_cast<jsize>(bytes.size());
    serialisedCell = env->NewByteArray(size);
    env->SetByteArrayRegion(serialisedCell, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return all;
  }

  // Returns whether the failure happened.
  bool attemptOnce(Quiet quiet, const std::function<jobject()>& attempt,
                   const std::function<bool(bool)>& arm) {
    // All of this is set up before the failure is armed, so that it can't strike the preparations.
    const OwnedArray arrays = makeArrays();
    // A snapshot by serialisation, against which a failed call is checked for partial changes.
    const std::string before = bytesOf(arrays.get());
    kelComponentData* data =
        kelCreateComponentData("", "", "", "", {}, 0, {}, 0, {}, 0, {}, 0, {}, 0, "", "", {}, 0);
    kelComponentOptions* options = kelCreateComponentOptions(true, 1, "", nullptr, -1);
    kelInstance* living = nullptr;
    kelInitializeComponentInstanceEx(&living, data, options, 1, 2, 4, nullptr, nullptr);
    // The options are needed only for initialising, while the data stays until the instance has
    // been terminated.
    kelDestroyComponentOptions(options);
    componentData = handleOf(data);
    instance = handleOf(living);

    // An array belongs to Java once a holder has it, even if the call fails afterwards.
    std::vector<OwnedArray> javas;
    // Looks at each new Java object while the call is still running, so that an array handed to a
    // holder is released even if a later step fails. For an object without one the entry is null
    // and owns nothing.
    jniProbe.onNewObject = [&](jobject object) {
      constexpr char kSignature[] =
          "(Ljava/lang/Object;)Lcom/hollowmere/toolbox/linkforge/internal/NativePtr;";
      javas.emplace_back(static_cast<zuArray*>(pointerIn(callSamples("held", kSignature, object))));
    };

    arm(true);
    heapProbe.watching = true;
    // The count starts here, so blocks from the preparations don't enter into it.
    heapProbe.liveBlocks = 0;
    const JObjectRef result = JObjectRef::adopt(env, attempt());
    // Disarmed straight after the call, before the test's own cleaning up could trigger the
    // failure. If it was still pending, the call got through. The arm function of the first run
    // returns true, so that run is checked as a success.
    const bool failed = !arm(false);
    // Done while the heap is still watched, so that the proxies made by the call are subtracted
    // again.
    ClassProxyRegistry::disposeAll(env);
    heapProbe.watching = false;

    // The exception is taken before pointerIn(), because ordinary JNI calls must not be made while
    // one is pending.
    const std::string exception = takeException();
    void* created = pointerIn(result.getRef());
    if (!failed) {
      EXPECT_EQ(exception, expectedWithoutFailure);
    } else {
      // A failed call must leave its arrays as they were, byte for byte.
      EXPECT_EQ(bytesOf(arrays.get()), before);
      EXPECT_EQ(created, nullptr);
      // The result is null after a failure, with one exception: under kNullHandle and without a
      // Java exception, it has to be a NativePtr that holds null.
      EXPECT_EQ(result.isNull(), !(exception.empty() && quiet == kNullHandle));
      // Without an exception, a failure passes only if the sweep allows a quiet one.
      EXPECT_TRUE(!exception.empty() || quiet != kNever) << "the failure passed for success";
    }
    // The heap is watched again so that destroying the result makes up for the blocks counted when
    // it was created.
    heapProbe.watching = true;
    if (created != nullptr) destroyResult(created);
    heapProbe.watching = false;

    // The instance goes before the component data that it was created from.
    kelTerminateInstance(&living);
    kelDestroyComponentData(data);
    return failed;
  }
};

TEST_F(FailureSweep, Creation) {
  sweep("many dimensions", kNever,
        [&] { return call(NATIVE(zuCreateArray), sample<jintArray>("twelve ones"), 6, 1); });
  sweep("from flat data", kNever, [&] {
    return call(NATIVE(zuCreateNumericArray), sample<jintArray>("{2, 3}"), sample("six doubles"),
                sample("numbers"), 0, 1);
  });
  sweep("struct", kNever, [&] {
    return call(NATIVE(zuCreateStructArray), sample<jintArray>("{2, 3}"),
                sample<jobjectArray>("names"));
  });
  sweep("scalar", kNever, [&] { return call(NATIVE(zuScalar2zuArray__DDII), 1.0, 2.0, 6, 1); });
  // A failed copy may show only as a NativePtr holding null, which the caller has to test for.
  sweep("copy", kNullHandle, [&] { return call(NATIVE(zuCreateSharedCopy), cell); });
  sweep("sparse from entries", kNever, [&] {
    return call(NATIVE(zuCreateSparseMatrix___3I_3ILjava_lang_Object_2Ljava_lang_Object_2IIIII),
                sample<jintArray>("{1, 2, 3}"), sample<jintArray>("{3, 1, 2}"), sample("numbers"),
                nullptr, -1, -1, -1, 6, 1);
  });
  sweep("sparse from dense", kNull, [&] {
    return call(NATIVE(zuCreateSparseMatrix__Ljava_lang_Object_2Ljava_lang_Object_2II),
                sample("numbers"), nullptr, 6, 0);
  });
}

TEST_F(FailureSweep, Conversion) {
  // Two values and two classes make four sweeps, so every value is converted to both classes.
  for (const char* value : {"mixed", "deep"}) {
    for (const int classID : {kInt32Class, kCharClass}) {
      sweep(value, kNever,
            [&] { return call(NATIVE(zuObject2zuArray), sample(value), nullptr, classID, 0); });
    }
  }
}

TEST_F(FailureSweep, Writes) {
  // The array was made with room for 0 entries, so this first one forces its storage to grow. The
  // comma and nullptr give a call without an object result the return type that sweep() expects.
  sweep("sparse growth", kNever,
        [&] { return call(ON_HANDLE(zuSetAt, IDZ), sparse, 4, 1.5, kTrue), nullptr; });
  sweep("cell", kNever, [&] { return call(NATIVE(zuSetCell), cell, 2, sample("names")), nullptr; });
  sweep("data", kNever,
        [&] { return call(NATIVE(zuSetData), dense, sample("six doubles"), kTrue), nullptr; });
}

TEST_F(FailureSweep, Reads) {
  sweep("element", kNever, [&] { return call(NATIVE(zuGetDoubleAt), dense, 1, kTrue), nullptr; });
  // Index 2 and the second of two fields lead to slot 1 + 2 * 1 = 3.
  sweep("slot", kNever, [&] {
    return call(ON_HANDLE(zuCalcStructSingleSubscript, Ljava_lang_String_2I), record, text("b"), 2),
           nullptr;
  });
  sweep("subscripts", kNever, [&] { return call(NATIVE(zuGetIndexArray), dense, 1); });
  sweep("field names", kNever, [&] { return call(NATIVE(zuGetFieldNames), record); });
  sweep("cell", kNever, [&] { return call(NATIVE(zuGetCell), cell, 2); });
  sweep("flat", kNever, [&] { return call(NATIVE(zuGetIntData), dense, kTrue); });
  sweep("nested", kNever, [&] { return call(NATIVE(zuArrayToDoubleArray), dense, kTrue); });
  sweep("sparse boxes", kNever,
        [&] { return call(NATIVE(zuArrayToLongObjectArray), sparse, kTrue); });
  sweep("holders", kNever, [&] { return call(NATIVE(zuArray2ObjectArray), cell, kTrue); });
  sweep("strings", kNever, [&] { return call(NATIVE(zuArrayToStringArray), dense, kTrue); });
  sweep("display", kNever, [&] { return call(NATIVE(zuArrayToString), dense); });
}

TEST_F(FailureSweep, Serialisation) {
  sweep("out", kNever, [&] { return call(NATIVE(zuSerialize), cell); });
  // A null from the runtime is passed on as null, without an exception.
  sweep("in", kNull, [&] { return call(NATIVE(zuDeserialize), serialisedCell); });
  // compareArrays() answers a failed serialisation with -1 or 1 and raises nothing, so a quiet end
  // is allowed. The number itself is dropped.
  sweep("comparison", kNull, [&] { return call(NATIVE(zuCompareArray), cell, record), nullptr; });
}

TEST_F(FailureSweep, Initialisation) {
  // These handles hold component data, which zuDestroyArray must not be given.
  destroyResult = [](void* data) { kelDestroyComponentData(static_cast<kelComponentData*>(data)); };
  sweep("component data", kNullHandle, [&] {
    auto* bytes = sample<jbyteArray>("bytes");
    return call(NATIVE(_1kelCreateComponentData), bytes, text("a"), nullptr, bytes,
                sample<jobjectArray>("seventy names"), sample<jobjectArray>("names"), nullptr,
                nullptr, nullptr, text("b"), nullptr, nullptr);
  });

  destroyResult = [](void* handle) {
    auto* created = static_cast<kelInstance*>(handle);
    kelTerminateInstance(&created);
  };
  sweep("instance", kNever, [&] {
    // Called without call(), as this method is given a real class in place of null.
    return NATIVE(_1kelInitializeComponentInstance)(env, nativePtrClass(), componentData, JNI_FALSE,
                                                    text("here"), sample("archive"), -1);
  });
}

TEST_F(FailureSweep, Evaluation) {
  const auto evaluate = [&](const char* function) {
    // Eleven arguments are one more than the 10 for which NativeArrayList declares its buffer.
    call(NATIVE(_1kelFeval), instance, text(function), 11, sample("eleven outputs"), 11,
         sample("eleven inputs"));
    return nullptr;
  };
  sweep("success", kNever, [&] { return evaluate("echo"); });
  // Set between the sweeps, because echo has to end without an exception, while absent raises this
  // one even when nothing is failed.
  expectedWithoutFailure =
      "HMException The component has no function 'absent'. It has echo, product.";
  sweep("failure", kNever, [&] { return evaluate("absent"); });
}

}  // namespace
