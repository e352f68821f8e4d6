#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 120
cd ..

# The main gestures driven on a real X server (Xvfb) with real pointer and key events.
tests/gui/xserver-gestures.sh build

# The picture loader, the icon reader and the project file reader on mutated seed files,
# under the address and undefined-behaviour sanitizers; any report fails the run.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan --target picture_replay project_file_replay
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
QT_QPA_PLATFORM=offscreen ./build-asan/picture_replay
QT_QPA_PLATFORM=offscreen ./build-asan/project_file_replay tests/fuzz/project-seeds

# The libFuzzer targets, where clang is there to build them.
if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_TESTS=OFF -DQX_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
  cmake --build build-fuzz --target picture_fuzzer project_file_fuzz
  rm -rf build-fuzz/corpus
  QT_QPA_PLATFORM=offscreen ./build-asan/picture_replay --seeds build-fuzz/corpus
  QT_QPA_PLATFORM=offscreen ./build-fuzz/picture_fuzzer -runs=100000 -max_len=8192 -seed=1 build-fuzz/corpus
fi
