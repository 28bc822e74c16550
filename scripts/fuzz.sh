#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ with clang's libFuzzer (build folder
# build-fuzz) and runs them on their corpora in fuzz/corpus/<name>.
#
#   bash scripts/fuzz.sh              each target for 10,000,000 executions
#   bash scripts/fuzz.sh --ci         each target for 20 seconds, all at once
#   bash scripts/fuzz.sh [--ci] NAME  only the named targets (FuzzPaths ...)
#
# QUORVEL_FUZZ_JOBS=N shares a long run of a target among N fuzzer processes
# (libFuzzer's -jobs) on one corpus, each taking its part of the executions.
# QUORVEL_FUZZ_TRACE_CMP=OFF builds the fuzzers without comparison tracing,
# about twice as fast, for long runs of the slow targets.
#
# New inputs the fuzzer finds go to build-fuzz/corpus/<name>, never into the
# repository's corpus; a crash leaves its input in build-fuzz/artifacts/ and
# makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

MODE=long
if [ "${1:-}" = --ci ]; then
  MODE=ci
  shift
fi

BUILD=${QUORVEL_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_FUZZ=ON -DQUORVEL_FUZZ_TRACE_CMP="${QUORVEL_FUZZ_TRACE_CMP:-ON}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

if (($#)); then
  TARGETS=("$@")
else
  TARGETS=()
  for src in fuzz/*.cpp; do TARGETS+=("$(basename "$src" .cpp)"); done
fi

# Longest input each target takes (libFuzzer's -max_len).
max_len() {
  case "$1" in
    FuzzSchemeFile) echo 100000 ;;
    FuzzTextImport) echo 200000 ;;
    *) echo 4096 ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizers/lsan.supp
mkdir -p "$BUILD/artifacts" "$BUILD/logs"

RUNS=10000000
JOBS=${QUORVEL_FUZZ_JOBS:-1}

run_one() {
  local name=$1 limit
  local work="$ROOT/$BUILD/corpus/$name" logs="$ROOT/$BUILD/logs"
  mkdir -p "$work"
  if [ "$MODE" = ci ]; then
    limit=(-max_total_time=20)
  elif ((JOBS > 1)); then
    limit=(-runs=$(((RUNS + JOBS - 1) / JOBS)) -jobs="$JOBS" -workers="$JOBS")
  else
    limit=(-runs=$RUNS)
  fi
  # Jobs write their logs (fuzz-N.log) into the current folder.
  mkdir -p "$logs/$name.jobs"
  (cd "$logs/$name.jobs" && "$ROOT/$BUILD/fuzz/$name" "${limit[@]}" -max_len="$(max_len "$name")" \
    -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$ROOT/$BUILD/artifacts/$name-" "$work" "$ROOT/fuzz/corpus/$name") \
    >"$logs/$name.log" 2>&1
}

failed=()
if [ "$MODE" = ci ]; then
  declare -A pids
  for t in "${TARGETS[@]}"; do
    run_one "$t" &
    pids[$t]=$!
  done
  for t in "${TARGETS[@]}"; do
    wait "${pids[$t]}" || failed+=("$t")
  done
else
  for t in "${TARGETS[@]}"; do run_one "$t" || failed+=("$t"); done
fi

for t in "${TARGETS[@]}"; do
  # With jobs, the main log holds each job's log after it ends.
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/logs/$t.log" | grep -o '[0-9]*$' |
    awk '{s += $1} END {print s + 0}' || true)
  echo "fuzz: $t: $runs executions"
done
if ((${#failed[@]})); then
  for t in "${failed[@]}"; do
    echo "fuzz: $t FAILED; its log: $BUILD/logs/$t.log" >&2
    tail -n 40 "$BUILD/logs/$t.log" >&2
  done
  exit 1
fi
