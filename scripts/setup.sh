# Sourced by run.sh, test.sh and the other scripts: installs the Debian packages Tavrin needs, then configures and
# builds.
set -euo pipefail

TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running Tavrin needs (scripts/run.sh): on Debian 12 about 300 packages, 0.9 GiB.
TAVRIN_RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext
  fonts-liberation2 fontconfig
)
# What the tests, the style checks, the sanitizer and fuzz builds and the Debian package need besides
# (scripts/test.sh): about 690 packages, 1.7 GiB, with the ones above. The CJK font measures the Japanese texts'
# fit; the program runs without it, in whatever font the system falls back to.
TAVRIN_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick openbox weston
  adwaita-qt6 qt6ct qt6-gtk-platformtheme
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  desktop-file-utils appstream man-db file dpkg-dev lintian
  fonts-noto-cjk
)
TAVRIN_ALL_PACKAGES=("${TAVRIN_RUN_PACKAGES[@]}" "${TAVRIN_TEST_PACKAGES[@]}")

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# package_installed PACKAGE: whether dpkg has it installed, also while a trigger of it is still to run (as man-db's
# is after other packages' manual pages), which apt-get need not wait for.
package_installed() {
  case "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" in
    *" ok installed" | *" ok triggers-pending" | *" ok triggers-awaited") return 0 ;;
    *) return 1 ;;
  esac
}

# install_missing_packages PACKAGE...: installs those of the packages that are not installed.
install_missing_packages() {
  local missing=() package
  for package in "$@"; do
    package_installed "$package" || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    update_package_lists
    # Waits for another apt or dpkg to finish instead of failing on its lock.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
      "${missing[@]}"
  fi
}

# apt-get update fails at once while another apt holds the lists' lock, whatever DPkg::Lock::Timeout says: try
# again for up to 10 minutes.
update_package_lists() {
  local try
  for try in $(seq 60); do
    as_root apt-get update && return
    echo "apt-get update failed (try $try of 60); another apt may hold its lock, trying again in 10 s" >&2
    sleep 10
  done
  return 1
}

# build_preset NAME [cmake --build arguments]: configure and build with a preset from CMakePresets.json.
build_preset() {
  cmake --preset "$1" -S "$TAVRIN_ROOT"
  cmake --build --preset "$1" "${@:2}"
}

# test_preset NAME [ctest arguments]: runs the tests of a test preset. cmake --build runs CMAKE_BUILD_PARALLEL_LEVEL
# jobs when it is set; the tests then run as many at once, not the presets' 8.
test_preset() {
  ctest --preset "$1" ${CMAKE_BUILD_PARALLEL_LEVEL:+--parallel "$CMAKE_BUILD_PARALLEL_LEVEL"} "${@:2}"
}
