#!/usr/bin/env bash
# Fuzzes every reader of outside data: configures a clang build in build-fuzz (libFuzzer
# coverage, ASan and UBSan on the whole engine), builds the targets in fuzz/ and runs them side
# by side, each for SECONDS, over seed corpora made of the asset pack and the test fixtures:
#   layout_fuzz    layouts (assets/**/*.csb.json, the layout test fixtures)
#   plist_fuzz     property lists (assets/**/*.plist, test fixtures)
#   particle_fuzz  particle descriptions (assets/particle/**/*.plist, test fixtures)
#   kv_store_fuzz  the settings file (tests/engine/platform/*.kv)
#   image_fuzz     PNG and JPEG bytes (the generated pictures of the pack, JPEGs from image_seeds)
#   app_list_fuzz  the promotion server's app-list reply (tests/services/fixtures/*.json)
#   policy_fuzz    the privacy-policy reply and its HTML (tests/services/fixtures/policy_*)
#
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]   (default 30 seconds, every target)
# Exit status: 0 when no target found anything; otherwise 1, with each finding's input saved
# under build-fuzz/fuzz-artifacts/ (turn it into a test case in tests/engine/) and the end of
# that target's log printed. Full logs: build-fuzz/fuzz-logs/TARGET.log.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-30}"
shift || true
all_targets=(layout_fuzz plist_fuzz particle_fuzz kv_store_fuzz image_fuzz app_list_fuzz policy_fuzz)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DHC_FUZZ=ON -DHC_SANITIZE=ON -DHC_TESTS=OFF -DHC_BENCH=OFF >/dev/null
ninja -C "$build" "${targets[@]}" image_seeds hc_assets

# seeds NAME FILE...: a fresh read-only seed folder for NAME.
seeds() {
  local dir="$build/fuzz-seeds/$1"
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  local i=0 f
  for f in "$@"; do
    cp "$f" "$dir/seed_$i"
    i=$((i + 1))
  done
}
files() { find "$@" -type f | sort; }

mapfile -t layout_seeds < <(files "$root/assets" "$root/tests/engine/layout" -name '*.csb.json')
mapfile -t plist_seeds < <(files "$root/assets" "$root/tests" -name '*.plist')
mapfile -t particle_seeds < <(files "$root/assets/particle" "$root/tests" -path '*particle*' -name '*.plist')
mapfile -t kv_seeds < <(files "$root/tests/engine/platform" -name '*.kv')
mapfile -t png_seeds < <(files "$build/assets_gen" -name '*.png')
mapfile -t app_list_seeds < <(files "$root/tests/services/fixtures" -name 'app_list_*.json')
mapfile -t policy_seeds < <(files "$root/tests/services/fixtures" -name 'policy_*')
seeds layout_fuzz "${layout_seeds[@]}"
seeds plist_fuzz "${plist_seeds[@]}"
seeds particle_fuzz "${particle_seeds[@]}"
seeds kv_store_fuzz "${kv_seeds[@]}"
seeds image_fuzz "${png_seeds[@]}"
seeds app_list_fuzz "${app_list_seeds[@]}"
seeds policy_fuzz "${policy_seeds[@]}"
"$build/fuzz/image_seeds" "$build/fuzz-seeds/image_fuzz"

# Per target: longest input and dictionary.
declare -A max_len=([layout_fuzz]=16384 [plist_fuzz]=16384 [particle_fuzz]=8192 [kv_store_fuzz]=8192
                    [image_fuzz]=16384 [app_list_fuzz]=16384 [policy_fuzz]=16384)
declare -A dict=([layout_fuzz]=layout.dict [plist_fuzz]=plist.dict [particle_fuzz]=plist.dict
                 [kv_store_fuzz]=kv_store.dict [image_fuzz]=image.dict [app_list_fuzz]=app_list.dict
                 [policy_fuzz]=policy.dict)

artifacts="$build/fuzz-artifacts"
logs="$build/fuzz-logs"
mkdir -p "$artifacts" "$logs"
declare -A pid
for t in "${targets[@]}"; do
  # The corpus folder keeps what the fuzzer learns between runs; the seeds are read only.
  corpus="$build/fuzz-corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: $t, $(ls "$build/fuzz-seeds/$t" | wc -l) seeds, ${seconds}s"
  "$build/fuzz/$t" \
    -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/${dict[$t]}" -artifact_prefix="$artifacts/$t-" -print_final_stats=1 \
    "$corpus" "$build/fuzz-seeds/$t" >"$logs/$t.log" 2>&1 &
  pid[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
  if wait "${pid[$t]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || echo '?')"
    cov="$(grep -o 'cov: [0-9]*' "$logs/$t.log" | tail -1 || true)"
    echo "fuzz: $t clean: $runs runs, $cov"
  else
    failed=1
    echo "fuzz: $t FOUND A FAULT (log: $logs/$t.log)"
    tail -n 40 "$logs/$t.log"
  fi
done
exit "$failed"
