#!/usr/bin/env bash
# Builds and runs every test: a warnings-as-errors build, the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, and a short fuzzing run of every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh

jobs="$(nproc)"
run_suite() {  # build-dir, extra cmake flags...
  local dir="$1"; shift
  mkdir -p "$dir"
  cmake -S . -B "$dir" -G Ninja -DHC_WERROR=ON "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

echo "== build and test"
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC_BENCH=ON
echo "== build and test with sanitizers"
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DHC_SANITIZE=ON -DHC_BENCH=OFF
echo "== fuzzing"
bash scripts/fuzz.sh
echo "== all tests passed"
