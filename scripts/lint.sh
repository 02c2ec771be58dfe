#!/usr/bin/env bash
# Checks the format, the direction of the includes, that each header compiles alone, and clang-tidy.
# Usage: scripts/lint.sh [--fix]   (--fix only reformats)
source "$(dirname "$0")/common.sh"

# By version, since others format differently.
need clang-format-14 command -v clang-format-14
need clang-tidy-14 command -v clang-tidy-14
install_to_test release

# files PATTERN FOLDER...
files() { find "${@:2}" -type f -regextype posix-extended -regex "$1" | sort; }
mapfile -t sources < <(files '.*\.(h|cpp|java)' src platform tests bench examples cmake)
if [[ ${1:-} == --fix ]]; then
  exec clang-format-14 -i "${sources[@]}"
fi
clang-format-14 --dry-run --Werror "${sources[@]}"

# Each include has one allowed spelling, so that no other slips past this or the check for loops.
outside='<(jni\.h|boost/[a-z_/]+\.hpp|[a-z_]+)>|"(zu|kelkrt|com_\w+_HMKRT)\.h"'
visible=
for layer in arrayaccess jproxy jconvert natives; do
  visible+="${visible:+|}$layer"
  if grep -rnE '^\s*#\s*include' "src/$layer" |
    grep -vE "^[^ ]*:#include ($outside|\"($visible)/\w+\.h\")"; then
    die "src/$layer includes what it must not see, or not as \"folder/File.h\""
  fi
done
grep -rE '^#include "' src | sed -E 's|^src/([^:]*):#include "(.*)"|\1 \2|' | tsort >/dev/null

configure release ON
cmake --build build/release --target headers_alone java_tests benchmark
files '.*\.cpp' src platform tests bench |
  xargs -P "$(nproc)" -n 1 clang-tidy-14 -p build/release --quiet 2> >(grep -v 'generated\.$' >&2)
