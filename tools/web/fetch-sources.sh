#!/usr/bin/env bash
# Fetches Debian source packages into a folder through an apt setup of its own: the source list,
# the package lists and the cache all live under DEST/apt, so no file of the system changes.
# usage: fetch-sources.sh DEST PACKAGE...
set -euo pipefail
dest=$1
shift
apt_dir="$dest/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"

# The machine's own Debian entries, turned into source entries (deb822 and one-line forms alike).
: >"$apt_dir/parts/sizzle-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*$/Types: deb-src/' "$f" >>"$apt_dir/parts/sizzle-src.sources"
  echo >>"$apt_dir/parts/sizzle-src.sources"
done
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$apt_dir/sources.list"
done

opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
  -o Debug::NoLocking=true -o APT::Sandbox::User="$(id -un)")
if [ ! -f "$apt_dir/updated" ]; then
  apt-get "${opts[@]}" update -qq
  touch "$apt_dir/updated"
fi
cd "$dest"
apt-get "${opts[@]}" source -qq "$@"
