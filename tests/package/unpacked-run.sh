#!/usr/bin/env bash
# Unpacks the Debian packages (the program's and its data's) into a fresh folder and plays the
# steak's route headless from there, with the program finding its resources beside itself.
# Exit 77 (skipped) when no package is built.
set -euo pipefail

game=$1 data=$2
if [ ! -f "$game" ] || [ ! -f "$data" ]; then
  echo "skipped: no packages at $game and $data (./sizzle package builds them; ./sizzle test does so first)"
  exit 77
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/sizzle-unpacked-XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$game" "$root/pkg"
dpkg-deb -x "$data" "$root/pkg"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

usr="$root/pkg/usr"
[ -x "$usr/games/sizzle" ] || fail "no program at usr/games/sizzle"
[ -f "$usr/share/sizzle/resources/settings.json" ] || fail "no resources at usr/share/sizzle/resources"
[ -f "$usr/share/sizzle/resources/Icon.png" ] || fail "no window icon in the resources"
[ -f "$usr/share/applications/sizzle.desktop" ] || fail "no desktop entry"
grep -qx 'Icon=sizzle' "$usr/share/applications/sizzle.desktop" || fail "the desktop entry names no icon 'sizzle'"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/sizzle.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is $(file -b "$icon")"
done
svg="$usr/share/icons/hicolor/scalable/apps/sizzle.svg"
[ -f "$svg" ] || fail "no scalable icon"
! grep -q 'href="[^#]' "$svg" || fail "the scalable icon names a file beside itself"
ls "$usr"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no AppStream metadata"
for pkg in sizzle sizzle-data; do
  [ -f "$usr/share/doc/$pkg/copyright" ] || fail "no copyright file for $pkg"
  [ -f "$usr/share/doc/$pkg/changelog.gz" ] || fail "no changelog for $pkg"
done
MANPATH="$usr/share/man" man -P cat sizzle 2>/dev/null | grep -q -- '--version' || fail "man sizzle shows no page listing --version"

# The fonts are the fonts-comic-neue package's, installed here beside the unpacked packages as the
# dependency would be; the resources reach them through a link.
[ -L "$usr/share/sizzle/resources/Fonts" ] || fail "the resources' Fonts is not a link to fonts-comic-neue"
mkdir -p "$usr/share/fonts/opentype"
cp -r /usr/share/fonts/opentype/comic-neue "$usr/share/fonts/opentype/"

# Moved away from where it was unpacked, so nothing can lean on a path that the package knew.
mv "$root/pkg" "$root/moved"
usr="$root/moved/usr"
out="$root/out.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$usr/games/sizzle" demo --dish steak --headless \
  --trace "$root/trace.jsonl" --snapshots "$root/snapshots" >"$out" 2>&1 || { cat "$out"; fail "the demo failed"; }
grep -q '^scene: FinalScene$' "$out" || { cat "$out"; fail "the demo never reached the final table"; }
grep -q "\"resources from $usr/share/sizzle/resources\"" "$root/trace.jsonl" ||
  fail "the program did not take its resources from beside itself: $(grep -o '"resources from [^"]*"' "$root/trace.jsonl")"
if grep -E '^\[(info|debug)\]|^\[error\]' "$out"; then fail "the quiet log printed the lines above"; fi

# A bare program plays: without a display, the demo headless (here bounded to a few game seconds).
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$usr/games/sizzle" --until 4 \
  --prefs "$root/prefs.json" --snapshots "$root/snapshots" >"$out" 2>&1 || { cat "$out"; fail "a bare sizzle failed"; }
grep -q '^scene: ' "$out" || { cat "$out"; fail "a bare sizzle played nothing"; }
echo "the unpacked packages played the steak to the final table"
