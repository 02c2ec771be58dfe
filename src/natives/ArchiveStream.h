// A Java InputStream as a std::istream, for the runtime to read a component archive from.
#pragma once

#include <boost/iostreams/categories.hpp>
#include <boost/iostreams/stream_buffer.hpp>
#include <jni.h>

#include <istream>

#include "jproxy/JInputStreamProxy.h"
#include "natives/Boundary.h"

// A failure looks like the end of the stream and leaves its Java exception pending. No C++
// exception reaches the runtime, and no further Java call is made however often that asks again.
struct JInputStreamProxySource {
  using char_type = char;
  using category = boost::iostreams::source_tag;

  std::streamsize read(char* buffer, std::streamsize size) const {
    constexpr int kEndOfStream = -1;
    JNIEnv* env = stream->getEnv();
    if (env->ExceptionCheck()) return kEndOfStream;
    return guarded(env, kEndOfStream, [&] { return stream->read(buffer, static_cast<int>(size)); });
  }

  const JInputStreamProxy* stream;
};

class ArchiveStream {
 public:
  ArchiveStream(JNIEnv* env, jobject archive)
      : archive_(env, archive),
        buffer_(JInputStreamProxySource{&archive_}, kBufferSize, kPutbackSize),
        stream_(&buffer_) {}

  std::istream* stream() { return &stream_; }

 private:
  static constexpr std::streamsize kBufferSize = 4096;
  static constexpr std::streamsize kPutbackSize = 4;

  JInputStreamProxy archive_;
  boost::iostreams::stream_buffer<JInputStreamProxySource> buffer_;
  std::istream stream_;
};
