#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target] [target ...]   (default 60 s, every target)
#   scripts/fuzz.sh merge [target ...]                  minimise what the runs found
#                                                       into tests/fuzz/corpus/<name>
# FUZZ_WORKERS=n runs n processes per target (default 1) and FUZZ_BUILD_JOBS=n
# builds with n jobs (default: every core); keep both small on a shared machine.
# fuzz_antwort, fuzz_anzeige, fuzz_status and fuzz_remote cover every device
# window (the first byte of an input picks the window).
# New inputs are kept in build-fuzz/corpus/<target>; crashes are written to
# build-fuzz/crashes/ and end the run with a failure.
set -euo pipefail
HERE="$(cd "$(dirname "$0")/.." && pwd)"
source "$HERE/scripts/common.sh"
need_packages "${BASE_PACKAGES[@]}" clang libclang-rt-14-dev
MERGE=0
if [ "${1:-}" = merge ]; then
  MERGE=1
  shift
else
  SECONDS_PER_TARGET="${1:-60}"
  shift || true
fi
ONLY="$*"
WORKERS="${FUZZ_WORKERS:-1}"
FB="$HERE/build-fuzz"
CC=clang CXX=clang++ cmake -S "$HERE" -B "$FB" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUL_BUILD_TESTS=OFF -DZUL_BUILD_BENCH=OFF -DZUL_BUILD_FUZZERS=ON >/dev/null
TARGETS=$(sed -n 's/^zul_fuzzer(\([a-z_0-9]*\).*/\1/p' "$HERE/tests/fuzz/CMakeLists.txt")
cmake --build "$FB" --parallel "${FUZZ_BUILD_JOBS:-$(nproc)}" --target $TARGETS
mkdir -p "$FB/crashes" "$FB/logs"
status=0
for target in "$FB"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  if [ -n "$ONLY" ] && [[ " $ONLY " != *" $name "* ]]; then continue; fi
  seeds="$HERE/tests/fuzz/corpus/${name#fuzz_}"
  work="$FB/corpus/$name"
  mkdir -p "$work" "$seeds"
  if [ "$MERGE" = 1 ]; then
    # The committed corpus becomes the smallest set that covers both.
    echo "== merging $name into ${seeds#$HERE/}"
    fresh="$FB/corpus/$name.merged"
    rm -rf "$fresh"
    mkdir -p "$fresh"
    QT_QPA_PLATFORM=offscreen "$target" -merge=1 -timeout=10 -rss_limit_mb=4096 "$fresh" "$seeds" "$work" 2>&1 \
      | grep -E '^MERGE-OUTER: [0-9]+ new files' || true
    rm -rf "$seeds"
    mv "$fresh" "$seeds"
    echo "   $(ls "$seeds" | wc -l) inputs, $(du -sh "$seeds" | cut -f1)"
    continue
  fi
  echo "== $name for ${SECONDS_PER_TARGET}s, $WORKERS worker(s)"
  parallel=()
  [ "$WORKERS" -gt 1 ] && parallel=(-jobs="$WORKERS" -workers="$WORKERS")
  rm -f "$FB/logs"/fuzz-*.log # several workers keep their logs there
  # Undefined behaviour counts as a crash.
  (cd "$FB/logs" && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen "$target" \
    -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=4096 "${parallel[@]}" \
    -artifact_prefix="$FB/crashes/$name-" -print_final_stats=1 "$work" "$seeds" 2>&1) \
    | grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
  if ls "$FB/crashes/$name-"* >/dev/null 2>&1; then
    echo "!! $name found a crash: $(ls "$FB/crashes/$name-"*)"
    status=1
  fi
done
exit $status
