#!/usr/bin/env bash
# Renders a sound recipe (format in tools/README.md) to a 44.1 kHz mono Ogg Vorbis file.
# Usage: render-sound.sh RECIPE.sox OUT.ogg   (SOX may name the sox binary)
set -euo pipefail
set -f # recipe words such as "*" must reach sox untouched

recipe=$1
out=$2
sox=${SOX:-sox}
# Steps in between keep 32 bits so that quiet voices and mixes lose nothing before the master normalises.
work_format=(-r 44100 -b 32 -c 1)

voices=()
master=""
loop=""
current=""

# Ends the directive being read; continuation lines have been joined onto it.
finish() {
  [[ -z $current ]] && return
  read -r word rest <<<"$current"
  case $word in
    voice) voices+=("$rest") ;;
    master) master+=" $rest" ;;
    loop) loop=$rest ;;
    *) echo "$recipe: unknown directive '$word'" >&2; exit 1 ;;
  esac
  current=""
}

while IFS= read -r line || [[ -n $line ]]; do
  line=${line%%#*}
  [[ -z ${line//[[:space:]]/} ]] && continue
  if [[ $line == [[:space:]]* ]]; then
    current+=" $line"
  else
    finish
    current=$line
  fi
done <"$recipe"
finish
((${#voices[@]})) || { echo "$recipe: no voice" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sizzle-sound.XXXXXX")
trap 'rm -rf "$work"' EXIT

mix=()
for i in "${!voices[@]}"; do
  read -ra effects <<<"${voices[$i]}"
  "$sox" -R -n "${work_format[@]}" "$work/voice$i.wav" "${effects[@]}"
  mix+=("$work/voice$i.wav")
done
if ((${#voices[@]} > 1)); then
  # sox scales each of n voices by 1/n, so the sum cannot clip; the master restores the level.
  "$sox" -R -m "${mix[@]}" "${work_format[@]}" "$work/mix.wav"
else
  mv "$work/voice0.wav" "$work/mix.wav"
fi

if [[ -n $loop ]]; then
  # Equal-power crossfade of the tail past the loop point into the start, so playback wraps without a seam.
  length=$("$sox" --i -D "$work/mix.wav")
  body=$(awk -v l="$length" -v x="$loop" 'BEGIN { printf "%.6f", l - x }')
  "$sox" -R "$work/mix.wav" "$work/head.wav" trim 0 "$body" fade q "$loop"
  "$sox" -R "$work/mix.wav" "$work/tail.wav" trim "$body" fade q 0 "$loop" "$loop"
  "$sox" -R -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "${work_format[@]}" "$work/looped.wav"
  mv "$work/looped.wav" "$work/mix.wav"
fi

read -ra effects <<<"$master"
# A one-shot ends where it falls below hearing; a loop keeps its length, or its seam would move.
[[ -n $loop ]] || effects+=(reverse silence 1 0.002 -60d reverse)
# Quality 3 (about 80 kbit/s mono) keeps the noisy sizzles and rattles clean at a seventh of the WAV.
"$sox" -R "$work/mix.wav" -r 44100 -c 1 -C 3 "$work/out.ogg" "${effects[@]}"
mv "$work/out.ogg" "$out"
# The WAV an older build rendered would be found first by an older game, and packaged: it goes.
rm -f "${out%.ogg}.wav"
