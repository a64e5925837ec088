#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of their
# own (SONDRUMEX_SANITIZE_BUILD_DIR, by default build-sanitize) and runs them; whatever a
# sanitizer finds fails the test that met it. The benchmarks are left out: they are not run here.
# Warnings are errors here as in CI's plain build: the sanitizers' code changes what the optimiser
# sees, so this build can warn where the plain one does not.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
export SONDRUMEX_BUILD_DIR=${SONDRUMEX_SANITIZE_BUILD_DIR:-"$root/build-sanitize"}
# Leaks are not looked for: the font configuration and Qt's platform plugins keep process-wide
# caches they never free on purpose, which LeakSanitizer would report for every widget test.
export ASAN_OPTIONS=${ASAN_OPTIONS:-"detect_leaks=0:strict_init_order=1:detect_stack_use_after_return=1"}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-"print_stacktrace=1"}

exec "$root/scripts/test.sh" -DSONDRUMEX_SANITIZE=ON -DSONDRUMEX_WERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "$@"
