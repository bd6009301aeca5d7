#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target] [target ...]   (default 60 s, every target)
# New inputs are kept in build-fuzz/corpus/<target>; crashes are written to
# build-fuzz/crashes/ and end the run with a failure.
set -euo pipefail
HERE="$(cd "$(dirname "$0")/.." && pwd)"
source "$HERE/scripts/common.sh"
need_packages "${BASE_PACKAGES[@]}" clang libclang-rt-14-dev
SECONDS_PER_TARGET="${1:-60}"
shift || true
ONLY="$*"
FB="$HERE/build-fuzz"
CC=clang CXX=clang++ cmake -S "$HERE" -B "$FB" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUL_BUILD_TESTS=OFF -DZUL_BUILD_FUZZERS=ON >/dev/null
TARGETS=$(sed -n 's/^zul_fuzzer(\([a-z_0-9]*\).*/\1/p' "$HERE/tests/fuzz/CMakeLists.txt")
cmake --build "$FB" --parallel "$(nproc)" --target $TARGETS
mkdir -p "$FB/crashes"
status=0
for target in "$FB"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  if [ -n "$ONLY" ] && [[ " $ONLY " != *" $name "* ]]; then continue; fi
  seeds="$HERE/tests/fuzz/corpus/${name#fuzz_}"
  work="$FB/corpus/$name"
  mkdir -p "$work"
  echo "== $name for ${SECONDS_PER_TARGET}s"
  # Undefined behaviour counts as a crash.
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$FB/crashes/$name-" -print_final_stats=1 "$work" "$seeds" 2>&1 \
    | grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
  if ls "$FB/crashes/$name-"* >/dev/null 2>&1; then
    echo "!! $name found a crash: $(ls "$FB/crashes/$name-"*)"
    status=1
  fi
done
exit $status
