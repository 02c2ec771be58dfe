#pragma once

#include <jni.h>

#include <algorithm>

#include "jproxy/JObjectProxy.h"
#include "jproxy/JPrimitiveArrayProxy.h"

class JInputStreamProxy : public JTypedProxy<JInputStreamClassProxy> {
 public:
  using JTypedProxy::JTypedProxy;

  // Writes all of the buffer and returns how much of it was read, or -1 at the end of the stream.
  int read(char* buffer, int size) const {
    NewJPrimitiveArrayProxy<jbyte> bytes(getEnv(), size);
    const jint count = JProxyCallIntMethod(getEnv(), getRef(), classProxy().read, bytes.getRef());
    // InputStream forbids 0 while there is room, and it would pass for the end of the stream.
    if (count < -1 || count > size || (count == 0 && size != 0)) {
      fail(getEnv(), java::kHMException, "InputStream.read returned an impossible count");
    }
    std::copy_n(bytes.begin(), size, buffer);
    return count;
  }
};
