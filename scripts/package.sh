#!/usr/bin/env bash
# Usage: scripts/package.sh [--check]
#
# What a Windows user downloads: builds the windows preset's Tarnwick.exe (Release, stripped)
# and packs dist/Tarnwick-<version>-win64.zip, <version> being the file VERSION:
#   Tarnwick/Tarnwick.exe
#   Tarnwick/LICENSE.txt              the MIT licence
#   Tarnwick/User's Guide.txt         docs/UserGuide.txt
#   Tarnwick/languages/*.ini          res/languages/
# and prints the zip's SHA-256. The zip holds fixed times and modes in a fixed order, and the
# executable no link time stamp, so two builds of one commit give the same bytes.
# --check (run by scripts/test.sh) then checks the package: its name, its entries, the
# executable in it is the one built, with the version resource of VERSION and no time stamp,
# and a second packing gives the same bytes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
check=0
[ "${1:-}" = "--check" ] && check=1

if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi
version=$(head -n 1 VERSION)
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)" --target Tarnwick >/dev/null

zip_name="Tarnwick-$version-win64.zip"
# Fixed times: the commit's, or a fixed day outside a repository.
epoch=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)

# pack OUTPUT: the zip from a fresh staging folder.
pack() {
  local out=$1 stage
  stage=$(mktemp -d)
  mkdir -p "$stage/Tarnwick/languages"
  cp build/windows/Tarnwick.exe "$stage/Tarnwick/"
  # Windows' Notepad wants CR LF.
  sed 's/\r*$/\r/' LICENSE >"$stage/Tarnwick/LICENSE.txt"
  sed -e "s/@VERSION@/$version/" -e 's/\r*$/\r/' docs/UserGuide.txt >"$stage/Tarnwick/User's Guide.txt"
  cp res/languages/*.ini "$stage/Tarnwick/languages/"
  find "$stage" -type d -exec chmod 755 {} +
  find "$stage" -type f -exec chmod 644 {} +
  find "$stage" -exec touch -h -d "@$epoch" {} +
  rm -f "$out"
  # Sorted names, no extra fields (-X): only the names, times, modes and bytes count.
  (cd "$stage" && find Tarnwick -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 "$out" -@)
  rm -rf "$stage"
}

mkdir -p dist
pack "$root/dist/$zip_name"
echo "dist/$zip_name"
sha256sum "dist/$zip_name" | cut -d' ' -f1

[ "$check" -eq 1 ] || exit 0

fail() {
  echo "package: $*" >&2
  exit 1
}
entries=$(unzip -Z1 "dist/$zip_name" | LC_ALL=C sort)
expected=$( (echo "Tarnwick/Tarnwick.exe"; echo "Tarnwick/LICENSE.txt"
  echo "Tarnwick/User's Guide.txt"
  for f in res/languages/*.ini; do echo "Tarnwick/languages/$(basename "$f")"; done) | LC_ALL=C sort)
[ "$entries" = "$expected" ] || fail "entries differ: $entries"
unzip -p "dist/$zip_name" Tarnwick/Tarnwick.exe | cmp -s - build/windows/Tarnwick.exe ||
  fail "the executable in the zip is not the one built"
unzip -p "dist/$zip_name" Tarnwick/LICENSE.txt | grep -q "^MIT License" || fail "no MIT licence"
unzip -p "dist/$zip_name" "Tarnwick/User's Guide.txt" | grep -q "Tarnwick $version" ||
  fail "the guide does not name version $version"
# The version resource holds the version as UTF-16 text.
utf16=$(printf '%s' "$version" | sed 's/./&\x00/g' | od -An -tx1 | tr -d ' \n')
od -An -tx1 -v build/windows/Tarnwick.exe | tr -d ' \n' | grep -q "$utf16" ||
  fail "the version resource does not say $version"
# Each window scales itself, so the manifest must keep the system from stretching them.
grep -aq '<dpiAwareness[^>]*>PerMonitorV2' build/windows/Tarnwick.exe ||
  fail "the manifest does not declare per-monitor DPI awareness"
# The PE header's TimeDateStamp, 8 bytes after the "PE\0\0" signature, is zero.
pe=$(od -An -tu4 -j 60 -N 4 build/windows/Tarnwick.exe | tr -d ' ')
stamp=$(od -An -tu4 -j $((pe + 8)) -N 4 build/windows/Tarnwick.exe | tr -d ' ')
[ "$stamp" = 0 ] || fail "the executable carries a link time stamp ($stamp)"
again=$(mktemp -d)
pack "$again/$zip_name"
cmp -s "$again/$zip_name" "dist/$zip_name" || fail "a second packing gave other bytes"
rm -rf "$again"
echo "package: checked"
