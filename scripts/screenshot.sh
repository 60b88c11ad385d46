#!/usr/bin/env bash
# Starts Korvanel under Xvfb and saves a screenshot of the whole screen.
#   scripts/screenshot.sh OUT.png [DESIGN.KVL]
# With a design file, the program opens it at start: the script passes it in
# the environment variable KORVANEL_OPEN_AT_START, which nothing but this
# script sets. Builds $KORVANEL_BUILD_DIR (default build/) first when the
# program is missing there. The program runs with a fresh, temporary config
# folder, so it shows the default layout. KORVANEL_SHOT_DELAY: seconds from
# the start to the shot (default 3; a sanitizer build wants more).
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 OUT.png [DESIGN.KVL]" >&2
  exit 2
fi
out="$(realpath -m "$1")"
design=""
if [ $# -eq 2 ]; then
  design="$(realpath "$2")"
  if [ ! -f "$design" ]; then
    echo "no such design file: $2" >&2
    exit 2
  fi
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANEL_BUILD_DIR:-$root/build}"
if [ ! -x "$build/korvanel" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANEL_TESTS=OFF >/dev/null
  cmake --build "$build" --target korvanel korvanel_data
fi
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
# The screen is 1600 x 900.
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb KORVANEL_SHOT="$out" KORVANEL_OPEN_AT_START="$design" \
  KORVANEL_SHOT_DELAY="${KORVANEL_SHOT_DELAY:-3}" \
  xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
    "$0" &
    pid=$!
    sleep "$KORVANEL_SHOT_DELAY"
    import -window root "$KORVANEL_SHOT"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  ' "$build/korvanel"
echo "saved $out"
