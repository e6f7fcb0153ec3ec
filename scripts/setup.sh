# Sourced by run.sh and test.sh: installs the Debian packages Tavrin needs, then configures and builds.
set -euo pipefail

TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

TAVRIN_PACKAGES=(
  cmake ninja-build g++ pkg-config file dpkg-dev lintian man-db
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils imagemagick openbox weston
  adwaita-qt6 qt6ct qt6-gtk-platformtheme
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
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
