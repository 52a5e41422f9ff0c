#!/usr/bin/env bash
# Builds the game and plays the scripted route headless; screenshots go to out/playthrough/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build/release -j "$(nproc)" --target playthrough
exec build/release/tools/playthrough --assets assets --generated build/release/assets_gen --out out/playthrough "$@"
