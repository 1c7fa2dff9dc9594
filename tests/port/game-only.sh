#!/bin/bash
# Configures the game-only build with the test and benchmark libraries hidden from CMake, as on a
# port's machine that has none: it must configure, and hold the game and no test or tool target.
set -eu
source_dir=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/sizzle-game-only-XXXXXX")
trap 'rm -rf "$dir"' EXIT
cmake -S "$source_dir" -B "$dir" -G Ninja -DSIZZLE_GAME_ONLY=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$dir/configure.log" 2>&1 || {
  cat "$dir/configure.log"
  exit 1
}
targets=$(cmake --build "$dir" --target help)
grep -q '^sizzle-bin:' <<<"$targets" || { echo "no game target"; exit 1; }
for absent in sizzle_tests sizzle_bench artpack score2midi; do
  if grep -q "^$absent:" <<<"$targets"; then
    echo "the game-only build has $absent"
    exit 1
  fi
done
echo "game-only build configures with the game alone"
