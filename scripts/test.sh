#!/usr/bin/env bash
# Builds everything and runs every test: the unit and headless suites, the
# real-window journeys under Xvfb, then the same suites and journeys again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs=$(nproc)

./scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs" -LE e2e)
# The real-window journeys each start an X server and the real program; on a
# loaded machine a start has once in a while shown no window. A journey that
# fails is run once more before it counts (ctest prints both runs).
(cd build && ctest --output-on-failure -j "$jobs" -L e2e --repeat until-pass:2)

./scripts/build.sh build-asan -DBRONTEL_SANITIZE=ON -DBRONTEL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs" -LE e2e)
# The journeys again, against the sanitizer-built program folder (the harness
# passes tests/e2e/lsan.supp to the programs it starts: a leak inside libdbus).
(cd build-asan && ctest --output-on-failure -j "$jobs" -L e2e --repeat until-pass:2)

# Fuzz targets, briefly (at most 20 s each, all at once), where clang exists.
if command -v clang++ >/dev/null 2>&1; then ./scripts/fuzz.sh 20 --short; fi
