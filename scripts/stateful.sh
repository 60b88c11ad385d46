#!/usr/bin/env bash
# Runs the test of user sequences (tests/core/stateful) for MINUTES minutes
# with JOBS processes side by side (default 1), each taking fresh seeds in
# turn, with longer sequences than CI's. Every run starts from a base seed
# of its own, printed first (KORVANEL_STATEFUL_BASE_SEED=N gives one), so
# that two runs try different sequences. Stops at the first failure and
# shows it: the fixture, the seed and the steps that lead there, which the
# test replays with
#   KORVANEL_STATEFUL_FIRST_SEED=<seed> KORVANEL_STATEFUL_SEEDS=1 \
#   KORVANEL_STATEFUL_STEPS=<steps> build-test/tests/korvanel_stateful_tests
# Uses the build in build-test/ (scripts/test.sh makes it).
#   scripts/stateful.sh 30 4
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:?usage: scripts/stateful.sh MINUTES [JOBS]}"
jobs="${2:-1}"
steps="${KORVANEL_STATEFUL_STEPS:-60}"
batch="${KORVANEL_STATEFUL_SEEDS:-5}"
binary="$root/build-test/tests/korvanel_stateful_tests"
[ -x "$binary" ] || { echo "stateful.sh: build $binary first (scripts/test.sh)" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export XDG_CONFIG_HOME="$(mktemp -d)"
out="$(mktemp -d)"
trap 'rm -rf "$XDG_CONFIG_HOME" "$out"' EXIT

# A base seed below 2^31 that leaves room for the seeds the jobs count up.
base="${KORVANEL_STATEFUL_BASE_SEED:-$(( $(od -An -N4 -tu4 /dev/urandom) % 2000000000 + 1000 ))}"
echo "stateful.sh: base seed $base"

end=$(( $(date +%s) + minutes * 60 ))
worker() {
  local job="$1" seed=$(( base + $1 * batch )) runs=0
  while [ "$(date +%s)" -lt "$end" ] && [ ! -e "$out/failed" ]; do
    if ! KORVANEL_STATEFUL_FIRST_SEED="$seed" KORVANEL_STATEFUL_SEEDS="$batch" KORVANEL_STATEFUL_STEPS="$steps" \
        "$binary" >"$out/job$job.log" 2>&1; then
      cp "$out/job$job.log" "$out/failed"
      break
    fi
    runs=$(( runs + 1 ))
    seed=$(( seed + jobs * batch ))
  done
  echo "$runs" >"$out/runs$job"
}
for j in $(seq 0 $(( jobs - 1 ))); do worker "$j" & done
wait
total=0
for j in $(seq 0 $(( jobs - 1 ))); do total=$(( total + $(cat "$out/runs$j" 2>/dev/null || echo 0) )); done
# The random sequences run once per fixture; the replays of past findings
# are not counted.
fixtures=$("$binary" --gtest_list_tests --gtest_filter='Fixtures/*' | grep -c '^  ')
echo "stateful.sh: $(( total * batch * fixtures )) sequences of $steps steps in ${minutes} min with $jobs jobs" \
  "from base seed $base"
if [ -e "$out/failed" ]; then
  grep -E -A40 'Failure|ERROR|Sanitizer' "$out/failed" | head -n 80 >&2
  echo "stateful.sh: a user sequence broke the design" >&2
  exit 1
fi
echo "stateful.sh: every sequence clean"
