#!/usr/bin/env bash
# Installs what is missing, builds Korvanel and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANEL_TESTS=OFF >/dev/null
cmake --build "$root/build" --target korvanel korvanel_data
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display. To run Korvanel without one, start it under Xvfb (nothing of it can be seen there):"
  echo "  xvfb-run -a -s '-screen 0 1600x900x24' $root/build/korvanel"
  echo "To see it, start it under Xvfb and save a screenshot, optionally with a design open:"
  echo "  $root/scripts/screenshot.sh shot.png [DESIGN.KVL]"
  exit 0
fi
# Top-level windows are placed at absolute positions: use X11 (XWayland on Wayland).
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-xcb}" exec "$root/build/korvanel" "$@"
