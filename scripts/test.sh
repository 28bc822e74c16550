#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: once as built
# for use, then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build folder build-asan), where any fault
# ends the test that hit it; last, each fuzzer of fuzz/ for 20 seconds on
# its corpus (scripts/fuzz.sh --ci). QUORVEL_SANITIZERS=0 skips the second
# run, QUORVEL_FUZZ=0 the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/setup.sh
BUILD_DIR=${QUORVEL_BUILD_DIR:-build}
(cd "$BUILD_DIR" && ctest --output-on-failure -j"$(nproc)")

if [ "${QUORVEL_SANITIZERS:-1}" != 0 ]; then
  ASAN_DIR=${QUORVEL_ASAN_BUILD_DIR:-build-asan}
  cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON >/dev/null
  cmake --build "$ASAN_DIR" -j"$(nproc)"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizers/lsan.supp
  (cd "$ASAN_DIR" && ctest --output-on-failure -j"$(nproc)")
fi

if [ "${QUORVEL_FUZZ:-1}" != 0 ]; then
  bash scripts/fuzz.sh --ci
fi
