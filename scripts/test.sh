#!/usr/bin/env bash
# Builds a preset and runs its tests. Further arguments go to ctest.
# Usage: scripts/test.sh [release|sanitize|x86|win32] [ctest options]
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_to_test "$preset"
configure "$preset" ON
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --parallel "$(nproc)" "${@:2}"
