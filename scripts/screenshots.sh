#!/usr/bin/env bash
# Installs what is missing, builds, and writes PNGs of the main window in each of its states and of the
# Instructions and About windows to build/ci/screenshots, drawn offscreen so that no desktop is needed; the same
# at twice the scale (QT_SCALE_FACTOR=2) to build/ci/screenshots/2x, where layout and artwork must stay sharp, at
# 1.5 times to 1.5x, and under the Adwaita-Dark style, which must not change the look, to adwaita-dark; then once in
# each language of translations/, to build/ci/screenshots/<code>.
# With --docs, also refreshes docs/main-window.png, the README's and the software centres' screenshot.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages "${TAVRIN_ALL_PACKAGES[@]}"
build_preset ci
QT_QPA_PLATFORM=offscreen build/ci/tools/screenshots/tavrin_screenshots build/ci/screenshots
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/ci/tools/screenshots/tavrin_screenshots build/ci/screenshots/2x
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/ci/tools/screenshots/tavrin_screenshots build/ci/screenshots/1.5x
QT_QPA_PLATFORM=offscreen build/ci/tools/screenshots/tavrin_screenshots -style Adwaita-Dark \
  build/ci/screenshots/adwaita-dark
for translation in translations/tavrin_*.ts; do
  [ -e "$translation" ] || continue
  language=$(basename "$translation" .ts)
  language=${language#tavrin_}
  QT_QPA_PLATFORM=offscreen build/ci/tools/screenshots/tavrin_screenshots "build/ci/screenshots/$language" "$language"
done
if [ "${1:-}" = "--docs" ]; then
  mkdir -p docs
  cp build/ci/screenshots/2x/by-level-result.png docs/main-window.png
  echo "docs/main-window.png"
fi
