#!/usr/bin/env bash
# Long monkey runs under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer: builds
# the monkey in build/asan (Debug, HC_SANITIZE), then plays EVENTS random events in total, split
# evenly over the SEEDs, which run side by side (JOBS at a time, default half the cores). Each
# run's output and trace go to build/asan/monkey-runs/SEED/ (log.txt, trace.txt); a failed run is
# replayed with `build/asan/tools/monkey --replay build/asan/monkey-runs/SEED/trace.txt`.
#
# Usage: scripts/monkey.sh [EVENTS [SEED...]]   (default 100000 events over 8 fresh seeds)
# Environment: JOBS (parallel runs), FRAME_LIMIT (wall-clock seconds a frame may take under the
# sanitizers, default 4: they slow the engine about fourfold).
# Prints one line per run and the totals: crashes, sanitizer reports, leaks, stuck states and
# other failed checks. Exit status 0 when all of them are 0.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/asan"
events="${1:-100000}"
shift || true
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then
  for _ in 1 2 3 4 5 6 7 8; do seeds+=("$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')"); done
fi
jobs="${JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}"
frame_limit="${FRAME_LIMIT:-4}"
per_seed=$(( (events + ${#seeds[@]} - 1) / ${#seeds[@]} ))

cmake -S "$root" -B "$build" -G Ninja -DHC_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DHC_SANITIZE=ON -DHC_BENCH=OFF \
  >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target monkey hc_assets -j "$(nproc)" >"$build.monkey-build.log" 2>&1 ||
  { tail -n 40 "$build.monkey-build.log"; exit 1; }

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=66"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
runs="$build/monkey-runs"
mkdir -p "$runs"
echo "monkey: $events events over ${#seeds[@]} seeds ($per_seed each), $jobs at a time, in $runs"
start=$(date +%s)
for seed in "${seeds[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  (
    dir="$runs/$seed"
    rm -rf "$dir"
    mkdir -p "$dir"
    "$build/tools/monkey" --seed "$seed" --events "$per_seed" --out "$dir" --frame-limit "$frame_limit" \
      >"$dir/log.txt" 2>&1
    echo $? >"$dir/status"
  ) &
done
wait

crashes=0 sanitizer=0 leaks=0 stuck=0 failed=0 played=0
for seed in "${seeds[@]}"; do
  dir="$runs/$seed"
  log="$dir/log.txt"
  status="$(cat "$dir/status" 2>/dev/null || echo 255)"
  what="ok"
  if grep -q "ERROR: LeakSanitizer" "$log"; then
    leaks=$((leaks + 1)); what="leak"
  elif grep -qE "ERROR: AddressSanitizer|runtime error:" "$log"; then
    sanitizer=$((sanitizer + 1)); what="sanitizer report"
  elif [ "$status" = 3 ] || grep -q "FAILED at event .*stuck" "$log"; then
    stuck=$((stuck + 1)); what="stuck"
  elif [ "$status" = 1 ]; then
    failed=$((failed + 1)); what="failed check"
  elif [ "$status" != 0 ]; then
    crashes=$((crashes + 1)); what="crash (exit $status)"
  fi
  n="$(sed -n 's/^monkey: \([0-9]*\) events,.*/\1/p' "$log" | tail -1)"
  played=$((played + ${n:-0}))
  echo "seed $seed: $what; $(grep -E '^monkey: ([0-9]+ events|FAILED)' "$log" | tr '\n' ' ')"
done
echo "monkey: $played events played in $(( $(date +%s) - start )) s: $crashes crashes, $sanitizer sanitizer reports, $leaks leaks, $stuck stuck states, $failed other failed checks"
[ $((crashes + sanitizer + leaks + stuck + failed)) -eq 0 ]
