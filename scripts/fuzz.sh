#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang-14 (address and undefined
# behaviour sanitizers) in fuzz-build/ and runs each for the given number of
# seconds (default 60), seeded with the design files of tests/fixtures and a
# dictionary of the version lines. The design-file target runs each input
# through the whole road (read, open with its passes, every painter, the
# resistance chart, save and read back). Fails on a crash, a leak, undefined
# behaviour, a failed check of the target (a value or read-out that is not a
# number, a design that does not read back), an input taking longer than
# 5 s or more than 2 GB; the input that caused it is kept in
# fuzz-build/artifacts/.
#
# Longer runs, e.g. an hour on every core, keeping the corpus between runs:
#   scripts/fuzz.sh 3600
#   KORVANEL_FUZZ_JOBS=8 scripts/fuzz.sh 3600
# Replay a finding: fuzz-build/design_file_fuzz fuzz-build/artifacts/crash-...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
jobs="${KORVANEL_FUZZ_JOBS:-1}"
build="$root/fuzz-build"

command -v clang++-14 >/dev/null || { echo "fuzz.sh: clang++-14 is needed (apt-get install clang-14)" >&2; exit 1; }

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

corpus="$build/corpus/design_file"
artifacts="$build/artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/tests/fixtures/*.KVL "$corpus"/

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

args=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=16384
      -dict="$root/fuzz/design_file.dict" -artifact_prefix="$artifacts/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  args+=(-fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
fi

echo "fuzz.sh: design files through the whole road for ${seconds}s"
if ! "$build/design_file_fuzz" "${args[@]}" "$corpus" 2>"$build/design_file_fuzz.log"; then
  tail -n 60 "$build/design_file_fuzz.log" >&2
  echo "fuzz.sh: a design file failed on its road; the input is in $artifacts" >&2
  exit 1
fi
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/design_file_fuzz.log" || true
echo "fuzz.sh: design files clean"
