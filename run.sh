#!/usr/bin/env bash
# Installs what is missing, builds, prepares the working folder (first use)
# and starts the tool in it. The working folder is ./arbeitsordner unless
# ZUL_WORK_DIR names another one.
source "$(dirname "$0")/scripts/common.sh"
need_packages "${BASE_PACKAGES[@]}"
build -DZUL_BUILD_TESTS=OFF -DZUL_BUILD_BENCH=OFF
WORK="${ZUL_WORK_DIR:-$HERE/arbeitsordner}"
if [ ! -d "$WORK" ]; then
  mkdir -p "$WORK"
  cp -r "$HERE/data/." "$WORK/"
  echo "Working folder prepared: $WORK"
fi
cd "$WORK"
exec "$BUILD/app/main/zul_kes_tools"
