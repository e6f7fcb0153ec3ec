#!/bin/bash
# scripts/update-translations.sh [FILE.ts...]: brings each translation, translations/tavrin_<code>.ts unless files are
# named, up to date with the texts marked in src/. A file named that does not exist yet starts a new language.
# New texts come in unfinished, and texts no longer in the sources stay as vanished until the translator drops
# them: the translations test fails on either, and on a file that this script would change.
set -euo pipefail

TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

if [ $# -eq 0 ]; then
  shopt -s nullglob
  set -- "$TAVRIN_ROOT"/translations/tavrin_*.ts
  if [ $# -eq 0 ]; then
    echo "No translations/tavrin_<code>.ts yet: name one to start a language." >&2
    exit 1
  fi
fi

# No source locations: a line that moves does not change the files. The core marks its texts with macros of its
# own, read as Qt's QT_TRANSLATE_NOOP, QT_TRANSLATE_N_NOOP (plural forms) and QT_TRANSLATE_NOOP3, and the main
# window's table with MainWindowText::trNoop, read as tr().
cd "$TAVRIN_ROOT"
"$LUPDATE" -silent -locations none -no-ui-lines -source-language en -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=TAVRIN_TR_NOOP,QT_TRANSLATE_N_NOOP+=TAVRIN_TR_N_NOOP \
  -tr-function-alias QT_TRANSLATE_NOOP3+=TAVRIN_TR_NOOP3,tr+=trNoop src -ts "$@"
