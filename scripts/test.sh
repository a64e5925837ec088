#!/usr/bin/env bash
# Installs what is needed, checks the layout of the sources, builds everything, runs all tests
# and names each skipped case with its reason. Arguments are passed to CMake's configuration
# (e.g. -DSONDRUMEX_WERROR=ON).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${SONDRUMEX_BUILD_DIR:-"$root/build"}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$jobs"
cd "$build"
# The test programs write their skipped cases with the reasons into this folder
# (tests/support/SkippedCaseLog.h). They are named once CTest ends, passed or not, so that every
# run shows what it left untested; CTest's own status stays the script's.
skipped="$build/skipped-cases"
rm -rf "$skipped"
mkdir -p "$skipped"
status=0
SONDRUMEX_SKIPPED_CASES="$skipped" QT_QPA_PLATFORM=offscreen ctest -j "$jobs" --output-on-failure \
  || status=$?
find "$skipped" -type f -exec cat {} + | sort | sed 's/^/skipped: /'
exit "$status"
