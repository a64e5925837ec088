#!/usr/bin/env bash
# Installs what is needed, checks the layout of the sources, builds everything and runs all
# tests. Arguments are passed to CMake's configuration (e.g. -DSONDRUMEX_WERROR=ON).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${SONDRUMEX_BUILD_DIR:-"$root/build"}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$jobs"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest -j "$jobs" --output-on-failure
