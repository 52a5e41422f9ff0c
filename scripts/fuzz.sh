#!/usr/bin/env bash
# Fuzzes the layout reader: configures a clang build in build-fuzz (libFuzzer coverage, ASan and
# UBSan on the whole engine), builds fuzz/layout_fuzz and runs it for 30 seconds over a seed corpus
# made of the real layouts (assets/**/*.csb.json) and the layout test fixtures.
#
# Usage: scripts/fuzz.sh [SECONDS]   (default 30)
# Exit status: 0 when no crash was found; otherwise the fuzzer's status, with the crashing input
# saved under build-fuzz/fuzz-artifacts/ (turn it into a test case in tests/engine/layout/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-30}"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DHC_FUZZ=ON -DHC_SANITIZE=ON -DHC_TESTS=OFF -DHC_BENCH=OFF >/dev/null
ninja -C "$build" layout_fuzz

seeds="$build/fuzz-seeds/layout"
corpus="$build/fuzz-corpus/layout"
artifacts="$build/fuzz-artifacts"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$artifacts"
i=0
while IFS= read -r -d '' f; do
  cp "$f" "$seeds/seed_$i.json"
  i=$((i + 1))
done < <(find "$root/assets" "$root/tests/engine/layout" -name '*.csb.json' -print0)
echo "fuzz: $i seed layouts, ${seconds}s"

# The corpus folder keeps what the fuzzer learns between runs; the seeds are read only.
"$build/fuzz/layout_fuzz" \
  -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/layout.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$corpus" "$seeds"
