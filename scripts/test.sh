#!/usr/bin/env bash
# Installs what is missing, builds Korvanel with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The tree's layout first: it fails in seconds, before any build.
"$root/scripts/check-format.sh"
build="$root/build-test"
# The test build treats every warning as an error.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANEL_SANITIZE=ON -DKORVANEL_TESTS=ON \
  -DKORVANEL_WERROR=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Tests write their config into a temporary folder, never the user's.
export XDG_CONFIG_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
cd "$build"
ctest --output-on-failure -j"$(nproc)"
if [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh" ci
fi
