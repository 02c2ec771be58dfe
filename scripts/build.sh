#!/usr/bin/env bash
# Builds the libraries and linkforge.jar into build/<preset>/lib.
# Usage: scripts/build.sh [release|sanitize|x86|win32]
source "$(dirname "$0")/common.sh"

build "${1:-release}"
