#!/bin/bash
# Extracts the grown-ups' texts into assets/locale/sizzle.pot (from the data and from the code's
# marked literals) and merges it into every assets/locale/<language>.po: a new text comes in with
# an empty translation, a changed one is kept as fuzzy for the translator to look at.
# With --check it changes nothing: it fails when the template is not the one the data and code make,
# and lists every text missing (untranslated or fuzzy) in each language, failing then too.
set -euo pipefail
check=0
[ "${1:-}" = "--check" ] && check=1
ROOT=$(cd "$(dirname "$0")/.." && pwd)
LOCALE="$ROOT/assets/locale"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$ROOT"
/usr/bin/python3 tools/extract-texts.py assets > "$tmp/data.pot"
git ls-files 'src/*.cpp' 'src/*.h' > "$tmp/sources"
xgettext -L C++ --from-code=UTF-8 --keyword=showToastOnUiThread --keyword=englishText --add-location=file \
  --files-from="$tmp/sources" --omit-header -o "$tmp/code.pot"
msgcat --use-first "$tmp/data.pot" $( [ -s "$tmp/code.pot" ] && echo "$tmp/code.pot" ) > "$tmp/all.pot"
# The template's header, as translators' tools expect it.
pot="$LOCALE/sizzle.pot"
[ $check -eq 1 ] && pot="$tmp/sizzle.pot"
{
  cat <<'HEAD'
# The grown-ups' texts of Sizzle, to translate into assets/locale/<language>.po.
# This file is made by ./sizzle texts: do not edit it by hand.
msgid ""
msgstr ""
"Project-Id-Version: sizzle\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"

HEAD
  msgcat --no-wrap --add-location=file "$tmp/all.pot" | sed '1,/^$/d'
} > "$pot"
if [ $check -eq 1 ]; then
  status=0
  # The texts alone are compared: a text moved to another file or line is still the same text.
  texts() { msgcat --no-location --sort-output --no-wrap "$1" | grep -E '^(msgctxt|msgid) '; }
  if ! diff <(texts "$LOCALE/sizzle.pot") <(texts "$pot") > "$tmp/diff"; then
    echo "texts: assets/locale/sizzle.pot is not the data's and code's texts; run ./sizzle texts" >&2
    grep '^[<>]' "$tmp/diff" | sed 's/^</  gone:/; s/^>/  new: /' >&2
    status=1
  fi
  for po in "$LOCALE"/*.po; do
    code=$(basename "$po" .po)
    grep -qw "$code" "$LOCALE/LINGUAS" || { echo "texts: $code.po is not listed in LINGUAS" >&2; status=1; }
    msgfmt --check -o /dev/null "$po" || status=1
    # Merged with the template as ./sizzle texts would, the untranslated and fuzzy texts are the missing.
    msgmerge --quiet --no-wrap "$po" "$pot" -o "$tmp/merged.po"
    missing=$( { msgattrib --untranslated --no-obsolete --no-wrap "$tmp/merged.po"
                 msgattrib --only-fuzzy --no-obsolete --no-wrap "$tmp/merged.po"; } | grep '^msgid "[^"]' || true)
    if [ -n "$missing" ]; then
      echo "texts missing in $code (shown in English):" >&2
      echo "$missing" | sed 's/^msgid /  /' >&2
      status=1
    fi
  done
  for code in $(grep -v '^#' "$LOCALE/LINGUAS"); do
    [ -f "$LOCALE/$code.po" ] || { echo "texts: LINGUAS lists $code, which has no $code.po" >&2; status=1; }
  done
  [ $status -eq 0 ] && echo "texts: the template is current and every language has every text"
  exit $status
fi
for po in "$LOCALE"/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --add-location=file "$po" "$LOCALE/sizzle.pot"
done
echo "texts: $(grep -c '^msgid ' "$LOCALE/sizzle.pot") in assets/locale/sizzle.pot, merged into $(ls "$LOCALE"/*.po | wc -l) languages"
