// The Java type that stands for each native element type: the one of the same width, so an
// unsigned element appears as the signed value of the same bits.
#pragma once

#include <jni.h>

#include <cstdint>

#include "arrayaccess/ClassDispatch.h"
#include "jproxy/JObjectProxy.h"
#include "jproxy/JavaNames.h"

namespace JConvert {

Element<jdouble> mirrorOf(Element<double>);
Element<jfloat> mirrorOf(Element<float>);
Element<jbyte> mirrorOf(Element<std::int8_t>);
Element<jbyte> mirrorOf(Element<std::uint8_t>);
Element<jshort> mirrorOf(Element<std::int16_t>);
Element<jshort> mirrorOf(Element<std::uint16_t>);
Element<jint> mirrorOf(Element<std::int32_t>);
Element<jint> mirrorOf(Element<std::uint32_t>);
Element<jlong> mirrorOf(Element<std::int64_t>);
Element<jlong> mirrorOf(Element<std::uint64_t>);
Element<jboolean> mirrorOf(Element<bool>);
Element<jchar> mirrorOf(Element<char16_t>);
Element<java::HMArray> mirrorOf(Element<zuArray*>);

template <class E>
using JavaMirror = typename decltype(mirrorOf(Element<E>()))::type;

// One Java object, not null, as one element. No Java value becomes a handle: those stay null.
template <class E>
E scalarValueAs(const JObjectProxy& value) {
  if constexpr (kIsHandle<E>) {
    return nullptr;
  } else {
    return convertElement<E>(value.valueAs<JavaMirror<E>>());
  }
}

}  // namespace JConvert
