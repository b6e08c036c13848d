#!/usr/bin/env bash
# Builds and runs only the real-window journeys (CTest label e2e): each test
# starts its own Xvfb, so they run in parallel. Failed steps leave
# screenshots and logs in <build-dir>/tests/e2e/.
# Usage: scripts/e2e.sh [build-dir] [extra ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
./scripts/build.sh "$dir"
cd "$dir"
ctest -L e2e --output-on-failure -j "$(nproc)" "$@"
