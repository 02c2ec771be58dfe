# shellcheck shell=bash
# Shared by the other scripts: finds out what a job lacks, installs just that, and builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

missing=()
jre32=build/jre-i386

die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# need PACKAGE COMMAND...: PACKAGE is missing unless COMMAND succeeds.
need() {
  local package=$1
  shift
  "$@" >/dev/null 2>&1 || missing+=("$package")
}

install_missing() {
  ((${#missing[@]})) || return 0
  command -v apt-get >/dev/null || die "missing, by their Debian names: ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}"
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
  missing=()
}

has_header() { echo "#include <$1>" | g++ -E -x c++ -; }
links_32_bit() { printf '#include <cerrno>\nint main() {}' | g++ -m32 -x c++ - -o /dev/null; }

need_to_build() {
  need g++ command -v g++
  need cmake command -v cmake
  need ninja-build command -v ninja
  need default-jdk-headless command -v javac
  need libboost-dev has_header boost/iostreams/stream_buffer.hpp
  case $1 in
    release | sanitize) ;;
    x86) need g++-multilib links_32_bit ;;
    win32) need g++-mingw-w64-i686-posix command -v i686-w64-mingw32-g++-posix ;;
    *) die "unknown preset '$1'; choose release, sanitize, x86 or win32" ;;
  esac
}

# Installing the i386 runtime would drag the whole system to its versions, so it is only unpacked.
unpack_32_bit_jre() {
  [[ ! -d $jre32 ]] || return 0
  command -v apt-get >/dev/null || die "please unpack openjdk-17-jre-headless for i386 into $jre32"
  echo "Unpacking a 32-bit Java runtime into $jre32"
  local work=$PWD/$jre32.partial link
  rm -rf "$work"
  mkdir -p "$work/lists/partial" "$work/cache"
  touch "$work/status"
  local apt=(apt-get -qq -o APT::Architecture=i386 -o APT::Architectures=i386
    -o "APT::Sandbox::User=$(id -un)" -o "Dir::State::Lists=$work/lists"
    -o "Dir::State::status=$work/status" -o "Dir::Cache=$work/cache")
  "${apt[@]}" update
  (cd "$work" && "${apt[@]}" download openjdk-17-jre-headless && dpkg -x ./*.deb tree)
  # Its configuration files are absolute links into /etc.
  find "$work/tree" -type l -lname '/etc/*' | while read -r link; do
    ln -sfnr "$work/tree$(readlink "$link")" "$link"
  done
  mv "$work/tree" "$jre32"
  rm -rf "$work"
}

install_to_test() {
  need_to_build "$1"
  if [[ $1 != win32 ]]; then
    need googletest test -f /usr/src/googletest/googletest/src/gtest-all.cc
    need junit5 test -f /usr/share/java/junit-platform-console.jar
  fi
  [[ $1 != x86 ]] || need lib32z1 test -e /usr/lib32/libz.so.1
  install_missing
  [[ $1 == x86 ]] || return 0
  unpack_32_bit_jre
  if ! "$jre32"/usr/lib/jvm/java-17-openjdk-i386/bin/java -version >/dev/null 2>&1; then
    need qemu-user command -v qemu-i386
    install_missing
  fi
}

# Newer JDKs warn when a library is loaded without this grant.
run_java() { java --enable-native-access=ALL-UNNAMED "$@"; }

# configure PRESET WITH_TESTS
configure() { cmake --preset "$1" -DBUILD_TESTING="$2" --log-level=WARNING >/dev/null; }

# build PRESET [TARGET]: installs what the build lacks and builds without the tests.
build() {
  need_to_build "$1"
  install_missing
  configure "$1" OFF
  cmake --build "build/$1" --target "${2:-all}"
}
