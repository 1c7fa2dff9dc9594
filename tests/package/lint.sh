#!/usr/bin/env bash
# The packages as a distribution checks them: lintian (pedantic; every tag left must be overridden
# with its reason), the AppStream metadata and the desktop entry. Exit 77 (skipped) when no package
# is built or a checker is missing.
set -euo pipefail

game=$1 data=$2
if [ ! -f "$game" ] || [ ! -f "$data" ]; then
  echo "skipped: no packages at $game and $data (./sizzle package builds them)"
  exit 77
fi
for tool in lintian appstreamcli desktop-file-validate; do
  command -v $tool >/dev/null || { echo "skipped: no $tool (./sizzle installs it)"; exit 77; }
done

root=$(mktemp -d "${TMPDIR:-/tmp}/sizzle-lint-XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$game" "$root/pkg"

status=0
# A tag of any level is a fault unless the package overrides it (with its reason).
lintian --pedantic --fail-on error,warning,info,pedantic "$game" "$data" ||
  status=1
appstreamcli validate --no-net --pedantic "$root"/pkg/usr/share/metainfo/*.metainfo.xml || status=1
desktop-file-validate "$root/pkg/usr/share/applications/sizzle.desktop" || status=1
exit $status
