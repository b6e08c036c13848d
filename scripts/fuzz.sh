#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz and runs
# each for a number of seconds on its seed corpus, all targets at once, one
# core each. New inputs go to build-fuzz/corpus/<target>/ (the seeds in
# fuzz/corpus/ are not touched; a short run keeps its own in
# build-fuzz/corpus-short/); a crashing input is saved in
# build-fuzz/artifacts/<target>/ and makes the script fail.
#
# Usage: scripts/fuzz.sh [seconds] [--short] [target...]
#   seconds   run time per target (default 20)
#   --short   at most 20 s per target (also when CI=true)
#   target    names such as xml or ini (default: every fuzz/*_fuzz.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
short=false
[ "${CI:-}" = "true" ] && short=true
targets=()
for arg in "$@"; do
  case "$arg" in
    --short) short=true ;;
    ''|*[!0-9]*) targets+=("$arg") ;;
    *) seconds=$arg ;;
  esac
done
if $short && [ "$seconds" -gt 20 ]; then seconds=20; fi
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do
    base=$(basename "$f" .cpp)
    targets+=("${base%_fuzz}")
  done
fi

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed" >&2
  exit 1
fi

dir=build-fuzz
gen=()
command -v ninja >/dev/null 2>&1 && [ ! -f "$dir/CMakeCache.txt" ] && gen=(-G Ninja)
CC=clang CXX=clang++ cmake -S . -B "$dir" "${gen[@]}" -DBRONTEL_FUZZ=ON \
  -DBRONTEL_BUILD_TESTS=OFF -DBRONTEL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$dir" -j "$(nproc)" "${build_targets[@]}"

# One allocation may be as large as the largest picture a Bitmap accepts
# (64 M pixels of 4 bytes) and a little more; anything larger is a finding.
malloc_mb=320

# A short run starts from the seeds alone, in a corpus folder emptied each
# time: the whole-program targets take a tenth of a second or more per input,
# so merely reading the corpus a long run grew would outlast the short run.
corpus=corpus
if $short; then
  corpus=corpus-short
  rm -rf "${dir:?}/$corpus"
fi

mkdir -p "$dir/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/$corpus/$t" "$dir/artifacts/$t"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  "$dir/fuzz/fuzz_$t" "$dir/$corpus/$t" "${seeds[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb="$malloc_mb" \
    -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$t/" >"$dir/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/logs/$t.log" | tail -n1)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $t: ${runs:-?} runs in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz $t: FAILED (exit $rc); log $dir/logs/$t.log, input in $dir/artifacts/$t/"
    grep -m3 -E 'ERROR|property failed|runtime error' "$dir/logs/$t.log" || true
  fi
done
exit "$failed"
