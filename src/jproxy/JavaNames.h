// Class names and signatures. All are put together by the compiler, so none has a lifetime that a
// thread still running at process exit could outlast.
#pragma once

#include <jni.h>

#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "jproxy/JavaPrimitives.h"

class JoinedName {
 public:
  constexpr JoinedName(std::initializer_list<const char*> pieces) {
    std::size_t length = 0;
    for (const char* piece : pieces) {
      while (*piece != '\0') text_[length++] = *piece++;
    }
    text_[length] = '\0';  // too long a name fails to compile here
  }

  constexpr const char* c_str() const { return text_; }

 private:
  char text_[64] = {};
};

inline constexpr char stringClassName[] = "java/lang/String";

template <class T>
inline constexpr const char* boxedClassNames = kPrimitive<T>.boxClass;

template <class T>
constexpr const char* jniTypeLetter() {
  return kPrimitive<T>.letter;
}

// The Java element types that are no primitives.
namespace java {

template <class T>
struct Box {
  using Primitive = T;
  static constexpr const char* kClassPath = boxedClassNames<T>;
};
using Boolean = Box<jboolean>;
using Byte = Box<jbyte>;
using Character = Box<jchar>;
using Double = Box<jdouble>;
using Float = Box<jfloat>;
using Integer = Box<jint>;
using Long = Box<jlong>;
using Short = Box<jshort>;

struct String {
  static constexpr const char* kClassPath = stringClassName;
};
struct HMArray {
  static constexpr const char* kClassPath = "com/hollowmere/toolbox/linkforge/HMArray";
};

}  // namespace java

template <class J>
constexpr JoinedName javaArrayClassName() {
  if constexpr (std::is_arithmetic_v<J>) {
    return {"[", jniTypeLetter<J>()};
  } else {
    return {"[L", J::kClassPath, ";"};
  }
}

// The name of the class J[].
template <class J>
inline constexpr JoinedName arrayClassSignatures = javaArrayClassName<J>();

// Of a method that takes one primitive, and of one that returns it.
template <class T>
constexpr JoinedName signatureFrom(const char* result) {
  return {"(", jniTypeLetter<T>(), ")", result};
}
template <class T>
constexpr JoinedName signatureTo(const char* parameters) {
  return {"(", parameters, ")", jniTypeLetter<T>()};
}
