#!/usr/bin/env bash
# Refreshes data/po/tavrin.pot, the texts of the desktop entry and the software-centre metadata that translators
# translate, from data/tavrin.desktop.in and data/tavrin.metainfo.xml.in, and merges it into the .po file of each
# language in data/po/LINGUAS. A new or changed text comes out untranslated or fuzzy there, and this script lists
# it: translate it, then review the diff and commit. The build merges the .po files into the installed files.
# With --check it writes nothing, and fails when a file would change or a text is untranslated, fuzzy or obsolete.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly po=data/po sources=(data/tavrin.desktop.in data/tavrin.metainfo.xml.in)

check=false
case "${1:-}" in
  --check) check=true ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
for tool in xgettext msginit msgmerge msgattrib msgfmt; do
  command -v "$tool" >/dev/null || { echo "update-desktop-translations: no $tool; install gettext" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Name stays "Tavrin" in every language, so only these keys of the entry are extracted (the empty --keyword drops
# the default keys, Name among them); the metadata marks what stays with translate="no". Without line numbers, a
# moved line changes nothing.
xgettext --no-location --add-comments=TRANSLATORS: --package-name=Tavrin --copyright-holder="The Tavrin developers" \
  --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords -o "$work/tavrin.pot" "${sources[@]}"

# Each run stamps the template anew; a file that differs only in that stamp is left as it is.
unstamped() { grep -v '^"POT-Creation-Date: ' "$1"; }
same() { [ -f "$2" ] && cmp -s <(unstamped "$1") <(unstamped "$2"); }

stale=()
problems=()
take() {
  if same "$work/$1" "$po/$1"; then
    return
  fi
  stale+=("$po/$1")
  $check || cp "$work/$1" "$po/$1"
}

take tavrin.pot
# --check compares with what the sources give today, an update with the template just taken.
template=$po/tavrin.pot
$check && template=$work/tavrin.pot
mapfile -t languages < <(grep -v '^#' "$po/LINGUAS" | tr -s ' \t' '\n' | grep .)
for language in "${languages[@]}"; do
  if [ ! -f "$po/$language.po" ]; then
    if $check; then
      problems+=("$po/$language.po is missing")
      continue
    fi
    # A new language starts with every text untranslated.
    msginit --no-translator --locale="$language" -i "$template" -o "$po/$language.po" 2>/dev/null
    sed -i 's/charset=[^\]*/charset=UTF-8/' "$po/$language.po"
  fi
  # --previous keeps a changed text's old wording beside its fuzzy translation; texts gone from the sources go.
  msgmerge --quiet --no-location --previous "$po/$language.po" "$template" |
    msgattrib --no-obsolete -o "$work/$language.po"
  take "$language.po"
  statistics=$(msgfmt --check --statistics -o /dev/null "$work/$language.po" 2>&1)
  if [[ $statistics == *fuzzy* || $statistics == *untranslated* ]]; then
    problems+=("$po/$language.po: $statistics")
  fi
done

if $check; then
  for file in "${stale[@]}"; do
    problems+=("$file is not what scripts/update-desktop-translations.sh writes from today's sources")
  done
elif [ ${#stale[@]} -gt 0 ]; then
  echo "Wrote ${stale[*]}"
fi
if [ ${#problems[@]} -gt 0 ]; then
  printf 'update-desktop-translations: %s\n' "${problems[@]}" >&2
  exit 1
fi
