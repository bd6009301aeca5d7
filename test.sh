#!/usr/bin/env bash
# Installs what is missing, builds everything (a compiler warning is an error
# here, and every header is compiled on its own) and runs every test headless.
source "$(dirname "$0")/scripts/common.sh"
need_packages "${BASE_PACKAGES[@]}" libgtest-dev
build -DZUL_BUILD_TESTS=ON -DZUL_BUILD_BENCH=ON -DZUL_WERROR=ON
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300
