#!/usr/bin/env bash
# Measures how long the tool needs from its start until the main window has
# painted itself, on a virtual X server (Xvfb), over several starts.
#   scripts/startzeit.sh [starts, default 10]
set -euo pipefail
HERE="$(cd "$(dirname "$0")/.." && pwd)"
N="${1:-10}"
source "$HERE/scripts/common.sh"
need_packages "${BASE_PACKAGES[@]}" xvfb
[ -x "$BUILD/app/main/zul_kes_tools" ] || build
WORK="$(mktemp -d)"
cp -r "$HERE/data/." "$WORK/"
cd "$WORK"
DISP=":$((90 + RANDOM % 100))"
Xvfb "$DISP" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null; rm -rf "$WORK"' EXIT
sleep 1
werte=()
for i in $(seq "$N"); do
  LOG="$WORK/start.log"
  : >"$LOG"
  DISPLAY="$DISP" QT_QPA_PLATFORM=xcb ZUL_STARTZEIT="$(date +%s%N)" "$BUILD/app/main/zul_kes_tools" 2>"$LOG" &
  pid=$!
  for _ in $(seq 100); do grep -q "gezeichnet" "$LOG" && break; sleep 0.05; done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  w="$(grep -o 'nach [0-9.]*' "$LOG" | cut -d' ' -f2 || true)"
  echo "start $i: ${w:-?} ms"
  [ -n "$w" ] && werte+=("$w")
done
printf '%s\n' "${werte[@]}" | sort -n | awk '{a[NR]=$1} END {if (NR) printf "median %.1f ms, min %.1f ms, max %.1f ms over %d starts\n", a[int((NR+1)/2)], a[1], a[NR], NR}'
