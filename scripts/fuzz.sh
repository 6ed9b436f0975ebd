#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     default 60 seconds, every target
# Environment: POLOZKAR_FUZZ_BUILD_DIR (default ./build-fuzz), POLOZKAR_JOBS (build jobs),
# FUZZ_JOBS (parallel runs per target, default 1), FUZZ_RUNS (stop a target after this many
# executions instead).
# The committed seeds in fuzz/corpus/ stay as they are; what a run learns goes to the build
# folder. A crash, a broken property or a hang (over 10 s for one input) fails the script and
# leaves the input in $build/artifacts/TARGET/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(tree_text parameter_text cp1250_files sim_session batch_script)
fi
jobs="${FUZZ_JOBS:-1}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPOLOZKAR_FUZZ=ON -DPOLOZKAR_BUILD_UI=OFF \
    -DPOLOZKAR_BUILD_TESTS=OFF -DPOLOZKAR_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "${POLOZKAR_JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzz}" >"$build/fuzz-build.log" 2>&1 ||
  { tail -n 40 "$build/fuzz-build.log"; echo "fuzz: build failed"; exit 1; }

status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t"
  work="$build/work/$t" # where parallel jobs write their logs
  mkdir -p "$corpus" "$artifacts" "$work"
  limit=(-max_total_time="$seconds")
  if [ -n "${FUZZ_RUNS:-}" ]; then limit=(-runs="$FUZZ_RUNS"); fi
  dict=()
  if [ -f "$here/fuzz/$t.dict" ]; then dict=(-dict="$here/fuzz/$t.dict"); fi
  log="$build/fuzz-$t.log"
  echo "fuzz: $t (${FUZZ_RUNS:-$seconds s}, $jobs job(s)), log $log"
  # Several jobs share the learnt corpus; each writes its own log fuzz-N.log.
  parallel=()
  if [ "$jobs" -gt 1 ]; then parallel=(-jobs="$jobs" -workers="$jobs"); fi
  if ! (cd "$work" && "$build/fuzz/${t}_fuzz" "${limit[@]}" "${dict[@]}" "${parallel[@]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
    "$corpus" "$here/fuzz/corpus/$t") >"$log" 2>&1; then
    echo "fuzz: $t FAILED"
    grep -E 'ERROR|property broken|Test unit written' "$log" "$work"/fuzz-[0-9]*.log 2>/dev/null | head -n 10 || tail -n 20 "$log"
    status=1
  fi
  # With parallel jobs the main log repeats the workers' figures: count those of the workers.
  counted=("$log")
  if [ "$jobs" -gt 1 ]; then counted=("$work"/fuzz-[0-9]*.log); fi
  grep -hE '^stat::number_of_executed_units' "${counted[@]}" 2>/dev/null |
    awk -v t="$t" '{ n += $2 } END { printf "fuzz: %s executions %d\n", t, n }' || true
  rm -f "$work"/fuzz-[0-9]*.log
done
exit $status
