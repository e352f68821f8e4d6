#!/usr/bin/env bash
# Configures once and builds with Ninja; the arguments name targets (all when none).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build ${1:+--target "$@"}
