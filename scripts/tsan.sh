#!/usr/bin/env bash
# Builds the workspace tests and the window tests with ThreadSanitizer in
# their own folder (build-tsan) and runs them headless. The views paint in
# parallel: this run shows any painter that reads what the event thread is
# changing. Not part of the CI test command (slow, and ThreadSanitizer
# cannot share a build with AddressSanitizer).
#   scripts/tsan.sh            build and run every program below
#   scripts/tsan.sh tst_x ...  build and run only the named programs
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANEL_TSAN_BUILD:-$root/build-tsan}"
jobs="${KORVANEL_TSAN_JOBS:-4}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANEL_SANITIZE=OFF -DKORVANEL_TSAN=ON -DKORVANEL_TESTS=ON "${launcher[@]}" >/dev/null

if [ "$#" -gt 0 ]; then
  programs=("$@")
else
  programs=(korvanel_app_tests)
  for src in "$root"/tests/ui/tst_*.cpp; do
    programs+=("$(basename "$src" .cpp)")
  done
fi
cmake --build "$build" -j"$jobs" --target "${programs[@]}"

export QT_QPA_PLATFORM=offscreen
# halt_on_error=0: every race of a run is reported, then the run fails.
export TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:halt_on_error=0:exitcode=66:second_deadlock_stack=1:history_size=4"
export XDG_CONFIG_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
log="$build/tsan-logs"
mkdir -p "$log"
failed=()
for p in "${programs[@]}"; do
  exe="$(find "$build/tests" -maxdepth 2 -type f -name "$p" -perm -u+x | head -n 1)"
  if [ -z "$exe" ]; then
    echo "no program $p" >&2
    failed+=("$p")
    continue
  fi
  echo "== $p"
  if (cd "$(dirname "$exe")" && "$exe") >"$log/$p.log" 2>&1; then
    echo "   clean"
  else
    echo "   FAILED (exit $?), see $log/$p.log"
    grep -c "WARNING: ThreadSanitizer" "$log/$p.log" | sed 's/^/   reports: /' || true
    failed+=("$p")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "ThreadSanitizer failures: ${failed[*]}" >&2
  exit 1
fi
echo "ThreadSanitizer: no races"
