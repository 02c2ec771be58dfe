// What no native method reaches of the proxies. The fixture counts the references and pins.

#include <stdexcept>

#include "jconvert/JConvert.h"
#include "jproxy/BoxProxies.h"
#include "jproxy/JHMArrayProxy.h"
#include "jproxy/JObjectArrayProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"
#include "jproxy/ModifiedUtf8.h"
#include "jproxy/RaiseFunctions.h"
#include "natives/Boundary.h"
#include "natives/Handles.h"
#include "support/JvmTest.h"

namespace {

using Proxies = JvmTest;

// Live local references must match the number of holders. text makes its references unobserved, so
// the 2 on the probe are those that first and second took for themselves, and the self-assignment
// through alias may neither lose nor leak one.
TEST_F(Proxies, EachHolderOwnsOneReference) {
  JObjectRef first(env, text("a"));
  JObjectRef second = first;
  const JObjectRef& alias = first;
  first = alias;
  second = text("b");
  EXPECT_EQ(jniProbe.locals, 2);
  EXPECT_EQ(show(first.getRef()), "String a");

  // detach hands its reference over and reset takes it without making a new one. Only the old
  // reference of first is deleted, which brings 2 down to 1.
  first.reset(second.detach());
  EXPECT_EQ(jniProbe.locals, 1);
  EXPECT_EQ(second.detach(), nullptr);

  // The next fallible JNI call is the one that makes the reference for c. As first must still show
  // b afterwards, an assignment has to gain the new reference before it gives up the old one.
  jniProbe.failureCountdown = 1;
  EXPECT_THROW(first = text("c"), JNewLocalRefException);
  EXPECT_EQ(takeException(), "OutOfMemoryError injected");
  EXPECT_EQ(show(first.getRef()), "String b");
}

TEST_F(Proxies, AFailedCallThrowsItsMarkerAndLeavesTheCausePending) {
  JObjectArrayProxy<JObjectProxy> boxes(env, sample<jobjectArray>("boxes"));
  const JClassRef object(env, "java/lang/Object");
  // takeException clears what it shows, so each check also makes room for the next JNI call.
  // Comparing just the start keeps the test independent of the JVM's own message wording.
  const auto causeIs = [&](const char* start) { return takeException().rfind(start, 0) == 0; };

  EXPECT_THROW(JClassRef(env, "no/Such"), JClassNotFoundException);
  EXPECT_TRUE(causeIs("NoClassDefFoundError"));
  EXPECT_THROW(JProxyGetMethodID(env, object.getRef(), "no", "()V"), JNoSuchMethodException);
  EXPECT_TRUE(causeIs("NoSuchMethodError"));
  EXPECT_THROW(JProxyGetFieldID(env, object.getRef(), "no", "I"), JNoSuchFieldException);
  EXPECT_TRUE(causeIs("NoSuchFieldError"));
  EXPECT_THROW(boxes[3], JArrayIndexOutOfBoundsException);
  EXPECT_TRUE(causeIs("ArrayIndexOutOfBoundsException"));
  EXPECT_THROW(boxes.set(3, nullptr), JArrayIndexOutOfBoundsException);
  EXPECT_TRUE(causeIs("ArrayIndexOutOfBoundsException"));
  EXPECT_THROW(JStringProxy(env, text("abc")).getValue<jint>(), JNumberFormatException);
  // NumberFormatException extends IllegalArgumentException, yet the answer is false: the exact
  // class counts, not its superclasses. The query also leaves the exception pending for the next
  // check.
  EXPECT_FALSE(JProxyIsPendingExceptionOfClass(env, java::kIllegalArgumentException));
  EXPECT_TRUE(causeIs("NumberFormatException"));
  EXPECT_THROW(toJavaLength(env, std::int64_t{1} << 31), JOutOfMemoryException);
  EXPECT_TRUE(causeIs("OutOfMemoryError"));
}

TEST_F(Proxies, AnElementStoresWhatItIsGivenOrKeepsItsValue) {
  const JObjectArrayProxy<JObjectProxy> boxes(env, sample<jobjectArray>("boxes"));
  auto element = boxes[1];
  EXPECT_TRUE(element.isNull());
  element = NewJIntegerProxy(env, 2).getRef();
  // The JVM refuses a String in an Integer[]. Both the element's own reference and the array slot
  // must then still hold 2.
  EXPECT_THROW(element = text("no Integer"), JArrayStoreException);
  takeException();
  EXPECT_EQ(show(element.getRef()), "Integer 2");
  EXPECT_EQ(show(boxes.getRef()), "Integer[] [1, 2, 3]");

  // Assignment writes through to the Java array, which is why a const proxy allows it. The third
  // one copies what slot 0 holds by then, 4.
  boxes[0] = NewJIntegerProxy(env, 4);
  boxes[1] = JObjectRef(env, nullptr);
  boxes[2] = boxes[0];
  EXPECT_EQ(show(boxes.getRef()), "Integer[] [4, null, 4]");

  const JObjectArrayProxy<JStringProxy> names(env, sample<jobjectArray>("names"));
  auto name = names[0];
  EXPECT_STREQ(name.utfChars(), "a");
  EXPECT_STREQ((name = "text").utfChars(), "text");
  names[1] = NewJStringProxy(env, "proxy");
  names[2] = name;
  names[3] = nullptr;
  EXPECT_EQ(show(names.getRef()), "String[] [text, proxy, text, null, e]");
}

TEST_F(Proxies, AReferenceToNullIsNullAndCannotFail) {
  // The next fallible JNI call would fail, so null has to come back without one being made.
  jniProbe.failureCountdown = 1;
  for (const auto newReference : {JProxyNewLocalRef, JProxyNewGlobalRef, JProxyNewWeakGlobalRef}) {
    EXPECT_EQ(newReference(env, nullptr), nullptr);
  }
}

TEST_F(Proxies, PinsAreNotSharedAndEndWithTheReference) {
  JPrimitiveArrayProxy<jint> array(env, sample<jintArray>("{1, 2, 3}"));
  JStringProxy string(env, text("hi"));
  array[1] = 7;
  EXPECT_STREQ(string.utfChars(), "hi");
  EXPECT_EQ(string.chars()[1], u'i');
  // The copies start without pins, so releasing them must leave the three of the originals: the
  // int elements, the UTF-8 and the UTF-16 characters.
  JPrimitiveArrayProxy<jint>(array).release();
  JStringProxy(string).release();
  EXPECT_EQ(jniProbe.pins, 3);

  // detach ends the pin before it gives the reference away, and that release carries the 7 back if
  // the JVM pinned a copy. adopt then owns the reference.
  EXPECT_EQ(show(JObjectRef::adopt(env, array.detach()).getRef()), "int[] [1, 7, 3]");
  EXPECT_EQ(show(JObjectRef::adopt(env, string.detach()).getRef()), "String hi");
  EXPECT_EQ(jniProbe.pins, 0);
}

TEST_F(Proxies, AClassIsLookedUpOnceUntilTheRegistryIsEmptied) {
  jniProbe.failureCountdown = 3;  // the class, the weak reference, the first method
  EXPECT_THROW(JNumberClassProxy::getInstance(env), JNoSuchMethodException);
  takeException();
  // The weak reference was already made when the method lookup failed, so the half-built proxy has
  // to give it back, and the next call starts over.
  EXPECT_EQ(jniProbe.weaks, 0);

  const JNumberClassProxy* proxy = JNumberClassProxy::getInstance(env);
  EXPECT_EQ(JNumberClassProxy::getInstance(env), proxy);
  EXPECT_EQ(jniProbe.weaks, 1);
  ClassProxyRegistry::disposeAll(env);
  EXPECT_EQ(jniProbe.weaks, 0);
  EXPECT_EQ(NewJShortProxy(env, -2).getValue<jdouble>(), -2.0);
}

TEST_F(Proxies, APointerCrossesWholeAndUnsigned) {
  // All bits are set but the lowest four. A 32-bit address must be widened with zeros to
  // 4294967280; sign extension would give -16, which is right only where the pointer fills the
  // jlong.
  const auto address = ~std::uintptr_t{15};
  const NewJNativePtrProxy handle(env, reinterpret_cast<void*>(address));
  EXPECT_EQ(handle.get(), reinterpret_cast<void*>(address));
  const jlong held =
      JProxyCallLongMethod(env, handle.getRef(), JNativePtrClassProxy::getInstance(env)->get);
  EXPECT_EQ(held, sizeof(void*) == 4 ? 4294967280 : -16);
}

TEST_F(Proxies, RaiseFunctionsComposeTheirMessages) {
  const int subscripts[] = {4, -1};
  const int dims[] = {2, 3};
  const auto raised = [&](int status) { return std::to_string(status) + " " + takeException(); };
  EXPECT_EQ(raised(raiseIndexOutOfBoundsException(env, 7, 5)),
            "0 IndexOutOfBoundsException Attempt to access element at index 7 in array of size 5");
  EXPECT_EQ(raised(raiseIndexOutOfBoundsException(env, subscripts, dims, 2)),
            "0 IndexOutOfBoundsException Attempt to access element at index [4,-1] in array of "
            "dimensions [2,3]");
  EXPECT_EQ(raised(raiseNegativeArraySizeException(env, subscripts, 2)),
            "0 NegativeArraySizeException Invalid array dimensions: [4,-1]");
  EXPECT_EQ(raised(raiseCannotInitialize(env, jobject{}, kDoubleClass)),
            "0 ArrayStoreException Cannot initialize type: <null> with type: double");
  EXPECT_EQ(raised(raiseCannotInitialize(env, 19, text(""))),
            "0 ArrayStoreException Cannot initialize type: unknown with type: java.lang.String");
  EXPECT_EQ(raised(raiseJavaException(env, nullptr, nullptr)), "0 RuntimeException ");
  EXPECT_EQ(raised(raiseJavaException(env, "no/Such", "")), "-1 NoClassDefFoundError no/Such");
}

TEST_F(Proxies, TheBoundaryTranslatesEveryFailureButKeepsAPendingOne) {
  const auto crossing = [&](auto failure) {
    EXPECT_EQ(guarded(env, -1, [&]() -> int { throw failure; }), -1);
    return takeException();
  };
  EXPECT_EQ(crossing(std::bad_alloc()), "OutOfMemoryError Out of native memory");
  EXPECT_EQ(crossing(std::length_error("")), "OutOfMemoryError Out of native memory");
  EXPECT_EQ(crossing(std::runtime_error("why")), "RuntimeException why");
  EXPECT_EQ(crossing(42), "RuntimeException Internal Error");
  // A marker says that its cause is already pending. The boundary adds nothing, and as no cause
  // was raised here, none is found.
  EXPECT_EQ(crossing(JNullPointerException()), "");
  raiseIllegalStateException(env, "first");
  EXPECT_EQ(crossing(std::bad_alloc()), "IllegalStateException first");
}

TEST_F(Proxies, RequestedDimensionsCutDataAndMustMatchAHeldArray) {
  const auto convert = [&](const char* dims, jobject data, int complexity) {
    return JConvert::toNative(env, sample<jintArray>(dims), data, nullptr, 0, complexity);
  };
  const OwnedArray array = convert("{2, 3}", sample("six doubles"), kReal);
  const double* data = elementData<double>(array.get(), true);
  EXPECT_EQ(std::vector(data, data + 6), (std::vector<double>{1, 2, 0, 0, 0, 0}));

  const OwnedArray cut = convert("{2, 3}", sample("mixed"), kReal);
  const std::int32_t* ints = elementData<std::int32_t>(cut.get(), true);
  EXPECT_EQ(std::vector(ints, ints + 6), (std::vector<std::int32_t>{1, 3, 2, 4, 0, 1}));

  const NewJHMBuiltinArrayProxy holder(env, copyAsClass(array.get(), 0), false);
  const OwnedArray held(holder.getNativeArray());
  // The same address must come back, so the data is shared with array and not copied.
  EXPECT_EQ(convert("{2, 3}", holder.getRef(), kReal)->realData, data);
  // {1, 2, 3} also has six elements, yet it is refused: a held array must match in shape, not just
  // in size. The second pair has the right shape but the wrong complexity.
  for (const auto& [dims, complexity] : {std::pair("{1, 2, 3}", kReal), {"{2, 3}", kComplex}}) {
    EXPECT_THROW(convert(dims, holder.getRef(), complexity), JProxyException);
    EXPECT_EQ(takeException(), "RuntimeException array dimensions do not match");
  }
}

TEST(OutsideText, BecomesModifiedUtf8) {
  // U+FFFD, which stands in for each single byte that belongs to no valid sequence: the bytes 80
  // and FF become two of them.
  const std::string bad = "\xEF\xBF\xBD";
  // A character beyond U+FFFF becomes a surrogate pair, three bytes per half: U+1F600 splits into
  // D83D and DE00. The C0 80 form of NUL and a lone surrogate pass unchanged.
  const std::pair<const char*, std::string> cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9\xE2\x82\xAC"},
      {"\xC0\x80\xED\xA0\xBD", "\xC0\x80\xED\xA0\xBD"},  // modified already
      {"\xF0\x9F\x98\x80z", "\xED\xA0\xBD\xED\xB8\x80z"},
      {"\x80\xFFz", bad + bad + "z"},
      {"\xC1\x81", bad + bad},                      // overlong
      {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // beyond U+10FFFF
      {"\xE2\x82", bad + bad},                      // cut short
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(toModifiedUtf8(text), expected);
}

}  // namespace
