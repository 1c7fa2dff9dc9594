#!/usr/bin/env bash
# Renders a music score (format in tools/README.md) to a seamlessly looping Ogg Vorbis file.
# Usage: render-music.sh SCORE2MIDI SOUNDFONT.sf2 SCORE OUT.ogg   (SOX and FLUIDSYNTH may name those binaries)
set -euo pipefail

score2midi=$1
soundfont=$2
score=$3
out=$4
sox=${SOX:-sox}
fluidsynth=${FLUIDSYNTH:-fluidsynth}

work=$(mktemp -d "${TMPDIR:-/tmp}/sizzle-music.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Two copies back to back: the second one starts with the first one's release and reverb tail, which is
# exactly what the loop point hears when playback wraps around.
loop_seconds=$("$score2midi" --copies 2 "$score" "$work/tune.mid")
"$fluidsynth" -ni -q -F "$work/tune.wav" -r 44100 -g 0.6 "$soundfont" "$work/tune.mid" >/dev/null
# Peak at -4 dBFS: quiet behind the effects, with room for the encoder's overshoot. 22.05 kHz at
# Vorbis quality 1 (about 40 kbit/s) is a third of the bytes, and a phone's speaker plays nothing
# above the 11 kHz it keeps.
"$sox" -R "$work/tune.wav" -r 22050 -b 16 "$work/loop.wav" trim "$loop_seconds" "$loop_seconds" norm -4
"$sox" -R "$work/loop.wav" -C 1 "$work/tune.ogg"
mv "$work/tune.ogg" "$out"
