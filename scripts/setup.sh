# Sourced by run.sh and test.sh: installs the Debian packages Tavrin needs, then configures and builds.
set -euo pipefail

TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

TAVRIN_PACKAGES=(
  cmake ninja-build g++ pkg-config file dpkg-dev
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils imagemagick openbox weston
  adwaita-qt6 qt6ct
  clang-14 libclang-rt-14-dev clang-format-14
  desktop-file-utils appstream
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  local missing=() package
  for package in "${TAVRIN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# build_preset NAME: configure and build with a preset from CMakePresets.json.
build_preset() {
  cmake --preset "$1" -S "$TAVRIN_ROOT"
  cmake --build --preset "$1"
}
