#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 120

# The project file's fuzz target and its seeded mutation replay under ASan and UBSan.
cd ..
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
fi
cmake --build build-fuzz
ASAN_OPTIONS=detect_leaks=0 ./build-fuzz/project_file_replay fuzz/seeds
