#!/usr/bin/env bash
# Unpacks the Debian package into a fresh folder and plays the steak's route headless from there,
# with the program finding its resources beside itself. Exit 77 (skipped) when no package is built.
set -euo pipefail

deb=$1
if [ ! -f "$deb" ]; then
  echo "skipped: no package at $deb (./sizzle package builds it; ./sizzle test does so first)"
  exit 77
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/sizzle-unpacked-XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/pkg"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

usr="$root/pkg/usr"
[ -x "$usr/bin/sizzle" ] || fail "no program at usr/bin/sizzle"
[ -f "$usr/share/sizzle/resources/settings.json" ] || fail "no resources at usr/share/sizzle/resources"
[ -f "$usr/share/applications/sizzle.desktop" ] || fail "no desktop entry"
grep -qx 'Icon=sizzle' "$usr/share/applications/sizzle.desktop" || fail "the desktop entry names no icon 'sizzle'"
for size in 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/sizzle.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is $(file -b "$icon")"
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$usr/share/applications/sizzle.desktop"; fi

# Moved away from where it was unpacked, so nothing can lean on a path that the package knew.
mv "$root/pkg" "$root/moved"
usr="$root/moved/usr"
out="$root/out.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$usr/bin/sizzle" demo --dish steak --headless \
  --trace "$root/trace.jsonl" --snapshots "$root/snapshots" >"$out" 2>&1 || { cat "$out"; fail "the demo failed"; }
grep -q '^scene: FinalScene$' "$out" || { cat "$out"; fail "the demo never reached the final table"; }
grep -q "\"resources from $usr/share/sizzle/resources\"" "$root/trace.jsonl" ||
  fail "the program did not take its resources from beside itself: $(grep -o '"resources from [^"]*"' "$root/trace.jsonl")"
echo "the unpacked package played the steak to the final table"
