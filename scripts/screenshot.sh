#!/usr/bin/env bash
# Starts Korvanel under Xvfb and saves a screenshot of the whole screen.
#   scripts/screenshot.sh OUT.png
# Builds build/korvanel first when it is missing. The program runs with a
# fresh, temporary config folder, so it shows the default layout.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 OUT.png" >&2
  exit 2
fi
out="$(realpath -m "$1")"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANEL_BUILD_DIR:-$root/build}"
if [ ! -x "$build/korvanel" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANEL_TESTS=OFF >/dev/null
  cmake --build "$build" --target korvanel korvanel_data
fi
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
# The screen is 1600 x 900; the shot is taken 3 s after the start.
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb KORVANEL_SHOT="$out" \
  xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
    "$0" &
    pid=$!
    sleep 3
    import -window root "$KORVANEL_SHOT"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  ' "$build/korvanel"
echo "saved $out"
