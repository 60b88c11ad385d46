#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says,
# with clang-format 14 (Debian 12's). Lists the files that are not and
# fails. To lay them out:  scripts/check-format.sh --fix
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
format="$(command -v clang-format-14 || command -v clang-format || true)"
[ -n "$format" ] || { echo "check-format.sh: clang-format-14 is needed (apt-get install clang-format-14)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
# One run over every file; each finding names its file.
mapfile -t bad < <("$format" --dry-run --Werror "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if ((${#bad[@]})); then
  printf 'check-format.sh: not laid out as .clang-format says:\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "check-format.sh: run scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "check-format.sh: ${#files[@]} files laid out as .clang-format says"
