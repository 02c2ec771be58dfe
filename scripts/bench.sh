#!/usr/bin/env bash
# Times the library against hand-written JNI that does the least possible.
# Usage: scripts/bench.sh [--build-only]
source "$(dirname "$0")/common.sh"

build release bench >&2
[[ ${1:-} != --build-only ]] || exit 0
# A heap of fixed size, all touched, keeps the collector's growth out of the times and the memory.
run_java -Xms3g -Xmx3g -XX:+AlwaysPreTouch -XX:+UseSerialGC \
  -Djava.library.path=build/release/lib:build/release/bench \
  -cp build/release/lib/linkforge.jar:build/release/bench/benchmark.jar Benchmark
