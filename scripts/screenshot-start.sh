#!/usr/bin/env bash
# Starts the tool as run.sh does, under a virtual X server, and saves a
# screenshot of the screen (main window with the information window on top).
#   scripts/screenshot-start.sh [output.png] [edition build dir]
set -euo pipefail
HERE="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${1:-$PWD/start.png}"
source "$HERE/scripts/common.sh"
need_packages "${BASE_PACKAGES[@]}" xvfb x11-apps imagemagick xauth
build -DZUL_BUILD_TESTS=OFF
WORK="$(mktemp -d)"
cp -r "$HERE/data/." "$WORK/"
cd "$WORK"
xvfb-run -a -s "-screen 0 1024x700x24" bash -c "
  '$BUILD/app/main/zul_kes_tools' & pid=\$!
  sleep 3
  import -window root '$OUT'
  kill \$pid" 
echo "Screenshot: $OUT"
