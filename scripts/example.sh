#!/usr/bin/env bash
# Builds the library and runs examples/Example.java, against the build or an installed lib folder.
# Usage: scripts/example.sh [lib folder]
source "$(dirname "$0")/common.sh"

lib=${1:-build/release/lib}
(($#)) || build release >&2
run_java -Djava.library.path="$lib" -cp "$lib/linkforge.jar" examples/Example.java
