#!/usr/bin/env bash
# Regenerates data/apif from the i686 import libraries of Debian's mingw-w64-i686-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
libs=/usr/i686-w64-mingw32/lib
if [ ! -f "$libs/libuser32.a" ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq mingw-w64-i686-dev
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -O2 -o "$out/make_apif" tools/apif/MakeApif.cpp
"$out/make_apif" "$libs" data/apif
