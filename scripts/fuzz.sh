#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang-14 (address and undefined
# behaviour sanitizers) in fuzz-build/ and runs the design-file target,
# seeded with the committed regression corpus (fuzz/corpus/design_file: the
# fixtures and every input a past run found) and a dictionary of the version
# lines. The target runs each input through the whole road (read, open with
# its passes, every painter, the resistance chart, open-save-open-save, the
# quick-preview layout with its three exports, the 3D mesh, save and read
# back). Fails on a crash, a leak, undefined behaviour, a failed check of the
# target (a value, read-out or export number that is not finite, a design
# that does not read back or does not settle), an input taking longer than 10 s
# (the open-ended run) or more than 2 GB; the input that caused it is kept in
# fuzz-build/artifacts/. Mend it, then add the input to the corpus.
#
#   scripts/fuzz.sh ci        what CI runs: every corpus input replayed, then
#                             a short run with a fixed seed and a fixed number
#                             of inputs, so it cannot fail by chance
#   scripts/fuzz.sh [SECONDS] an open-ended run for people (default 60 s),
#                             keeping its corpus in fuzz-build/ between runs:
#   KORVANEL_FUZZ_JOBS=8 scripts/fuzz.sh 3600
# Replay a finding: fuzz-build/design_file_fuzz fuzz-build/artifacts/crash-...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-60}"
jobs="${KORVANEL_FUZZ_JOBS:-1}"
build="$root/fuzz-build"

command -v clang++-14 >/dev/null || { echo "fuzz.sh: clang++-14 is needed (apt-get install clang-14)" >&2; exit 1; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" >/dev/null
cmake --build "$build" ${KORVANEL_BUILD_JOBS:+-j"$KORVANEL_BUILD_JOBS"}

regression="$root/fuzz/corpus/design_file"
corpus="$build/corpus/design_file"
artifacts="$build/artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$regression"/* "$corpus"/

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$mode" = ci ]; then
  # No time limit decides anything here: a busy machine makes an input slow,
  # never a finding. Slow roads are the open-ended run's business.
  log="$build/design_file_ci.log"
  echo "fuzz.sh: replaying $(ls "$regression" | wc -l) corpus inputs"
  if ! "$build/design_file_fuzz" -timeout=600 -rss_limit_mb=2048 "$regression"/* >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: a corpus input failed on its road" >&2
    exit 1
  fi
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  cp "$regression"/* "$scratch"/
  echo "fuzz.sh: a fixed-seed run of ${KORVANEL_FUZZ_RUNS:-300} inputs"
  if ! "$build/design_file_fuzz" -seed=29 -runs="${KORVANEL_FUZZ_RUNS:-300}" -timeout=600 -rss_limit_mb=2048 \
      -max_len=16384 -dict="$root/fuzz/design_file.dict" -artifact_prefix="$artifacts/" "$scratch" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: a design file failed on its road; the input is in $artifacts" >&2
    exit 1
  fi
  echo "fuzz.sh: design files clean"
  exit 0
fi

seconds="$mode"
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
      -dict="$root/fuzz/design_file.dict" -artifact_prefix="$artifacts/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  args+=(-fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
fi

echo "fuzz.sh: design files through the whole road for ${seconds}s"
if ! "$build/design_file_fuzz" "${args[@]}" "$corpus" 2>"$build/design_file_fuzz.log"; then
  tail -n 60 "$build/design_file_fuzz.log" >&2
  grep -m1 -E 'INFO: Seed: [0-9]+' "$build/design_file_fuzz.log" >&2 || true
  echo "fuzz.sh: a design file failed on its road; the input is in $artifacts" >&2
  exit 1
fi
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/design_file_fuzz.log" || true
# libFuzzer takes a fresh seed at every run; the seed and the inputs run
# are what a note about the run names.
seed="$(grep -m1 -oE 'INFO: Seed: [0-9]+' "$build/design_file_fuzz.log" | grep -oE '[0-9]+$' || true)"
inputs="$(grep -oE '^#[0-9]+' "$build/design_file_fuzz.log" | tail -n 1 | tr -d '#' || true)"
echo "fuzz.sh: seed ${seed:-?}, ${inputs:-?} inputs run with $jobs jobs"
echo "fuzz.sh: design files clean"
