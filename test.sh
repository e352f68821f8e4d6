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

# The picture loader, the icon reader, the project file reader, the highlighting scheme
# loader, the INI file and the build script's interpreter on mutated seed files, under the
# address and undefined-behaviour sanitizers; any report fails the run.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan --target picture_replay project_file_replay scheme_replay ini_file_replay batch_script_replay
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
QT_QPA_PLATFORM=offscreen ./build-asan/picture_replay
QT_QPA_PLATFORM=offscreen ./build-asan/project_file_replay tests/fuzz/project-seeds
QT_QPA_PLATFORM=offscreen ./build-asan/scheme_replay data/*.hgl
QT_QPA_PLATFORM=offscreen ./build-asan/ini_file_replay tests/fuzz/ini-seeds tests/fuzz/project-seeds
QT_QPA_PLATFORM=offscreen ./build-asan/batch_script_replay tests/fuzz/batch-seeds

# The libFuzzer targets, where clang is there to build them.
if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_TESTS=OFF -DQX_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
  cmake --build build-fuzz --target picture_fuzzer project_file_fuzz scheme_fuzz ini_file_fuzz batch_script_fuzz
  rm -rf build-fuzz/corpus
  QT_QPA_PLATFORM=offscreen ./build-asan/picture_replay --seeds build-fuzz/corpus
  QT_QPA_PLATFORM=offscreen ./build-fuzz/picture_fuzzer -runs=100000 -max_len=8192 -seed=1 build-fuzz/corpus
  # Each on a fresh copy of its seeds, for half a minute.
  for kind in scheme ini_file batch_script; do
    rm -rf "build-fuzz/corpus-$kind" && mkdir -p "build-fuzz/corpus-$kind"
  done
  cp data/*.hgl build-fuzz/corpus-scheme/
  cp tests/fuzz/ini-seeds/* tests/fuzz/project-seeds/* build-fuzz/corpus-ini_file/
  cp tests/fuzz/batch-seeds/* build-fuzz/corpus-batch_script/
  for kind in scheme ini_file batch_script; do
    QT_QPA_PLATFORM=offscreen "./build-fuzz/${kind}_fuzz" -max_total_time=30 -max_len=16384 -seed=1 "build-fuzz/corpus-$kind"
  done
fi
