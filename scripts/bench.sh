#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them (all, or those the extra
# arguments choose), three repetitions each, reporting the aggregates.
# Usage: scripts/bench.sh [build-dir] [benchmark arguments...]
#   scripts/bench.sh build-bench --benchmark_filter='Click|Repaint'
# Saves go to TMPDIR (a disk folder, normally) or /dev/shm; see
# bench/ProgramBench.h.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
shift || true
scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DBRONTEL_BUILD_BENCH=ON
exec "$dir/bench/brontel_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"
