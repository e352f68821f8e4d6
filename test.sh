#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 120
