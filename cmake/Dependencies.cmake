# The JDK and Boost, as the header-only targets jni_headers and boost_headers.

find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all,-path,-classfile)
if(CMAKE_COMPILE_WARNING_AS_ERROR)
  list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Werror)
endif()

file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH HMKRT_JDK)

add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE "${HMKRT_JDK}/include"
  "$<IF:$<PLATFORM_ID:Windows>,${CMAKE_CURRENT_LIST_DIR}/win32,${HMKRT_JDK}/include/linux>")

# Through a link of its own, so that a cross compiler sees Boost without the host's C headers.
find_path(HMKRT_BOOST_DIR boost/iostreams/stream_buffer.hpp PATHS /usr/include REQUIRED)
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/boost")
file(CREATE_LINK "${HMKRT_BOOST_DIR}/boost" "${PROJECT_BINARY_DIR}/boost/boost" SYMBOLIC)
add_library(boost_headers INTERFACE)
target_include_directories(boost_headers SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/boost")
