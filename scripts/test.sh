#!/usr/bin/env bash
# Builds everything and runs every test: the unit and headless suites, the
# real-window journeys under Xvfb, then the same suites and journeys again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs=$(nproc)

# The real-window journeys run once each. A journey that fails is run a
# second time, and every journey that needed that is named in the summary at
# the end (also when the run fails), so a rising count of retries is seen
# instead of hiding in the log; a journey that fails twice fails the run.
retried=()
summary() {
  echo "Journeys retried after a failure: ${#retried[@]}"
  for t in "${retried[@]+"${retried[@]}"}"; do echo "  retried: $t"; done
}
trap summary EXIT
run_journeys() {
  local dir=$1
  if (cd "$dir" && ctest --output-on-failure -j "$jobs" -L e2e); then return 0; fi
  local failed=()
  mapfile -t failed < <(sed 's/^[0-9]*://' "$dir/Testing/Temporary/LastTestsFailed.log")
  for t in "${failed[@]}"; do retried+=("$dir: $t"); done
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --rerun-failed)
}

# Warnings are errors in this build (none are allowed in the tree).
./scripts/build.sh build -DBRONTEL_WERROR=ON
(cd build && ctest --output-on-failure -j "$jobs" -LE e2e)
run_journeys build

./scripts/build.sh build-asan -DBRONTEL_SANITIZE=ON -DBRONTEL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DBRONTEL_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs" -LE e2e)
# The journeys again, against the sanitizer-built program folder (the harness
# passes tests/e2e/lsan.supp to the programs it starts: a leak inside libdbus).
run_journeys build-asan

# Fuzz targets, briefly (at most 20 s each, all at once), where clang exists.
if command -v clang++ >/dev/null 2>&1; then ./scripts/fuzz.sh 20 --short; fi
