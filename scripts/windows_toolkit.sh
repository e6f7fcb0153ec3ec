# Sourced by windows.sh: the static Qt and GoogleTest for MinGW-w64, built from Debian's own sources into a cache
# outside the clone, keyed by the source's version and the options, so that a second run reuses them.

# What cross-building and testing for Windows needs besides the run set.
TAVRIN_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils
  libgtest-dev wine64 wine fonts-wine nsis xvfb xauth openbox x11-utils xdotool xclip imagemagick
)

TAVRIN_WINDOWS_CACHE=${TAVRIN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrin-windows}
TAVRIN_WINDOWS_TOOLCHAIN="$TAVRIN_ROOT/cmake/toolchains/x86_64-w64-mingw32.cmake"

# Off: what Tavrin does not use. The rest of the libraries come with Qt's source, so that nothing is looked for on
# the build machine. Debian's source lacks wintab.h, which tablet events need; INPUT_opengl=no is the one switch
# that turns dynamic OpenGL off too.
TAVRIN_WINDOWS_QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON -DFEATURE_optimize_size=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF -DINPUT_opengl=no
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
)

# Tavrin's version, as the packages are named.
windows_version() {
  sed -n 's/^project(tavrin VERSION \([0-9.]*\).*/\1/p' "$TAVRIN_ROOT/CMakeLists.txt"
}

# The version of Debian's qt6-base source, as apt would fetch it: the host tools must be the same Qt.
windows_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev
}

# A short key of everything the build depends on: the version and options given, and the compilers'.
windows_cache_key() {
  { printf '%s\n' "$@"; x86_64-w64-mingw32-g++-posix --version | head -n1; } | sha256sum | cut -c1-12
}

# Debian's images may list no source packages: add entries that mirror the system's own deb entries.
ensure_source_entries() {
  if apt-get source --print-uris qt6-base 2>/dev/null | grep orig >/dev/null; then
    return
  fi
  local sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ]; then
    echo "Adding deb-src entries that mirror $sources, for Debian's Qt source"
    sed 's/^Types: deb$/Types: deb-src/' "$sources" | as_root tee /etc/apt/sources.list.d/tavrin-deb-src.sources >/dev/null
  else
    echo "Adding deb-src entries that mirror /etc/apt/sources.list, for Debian's Qt source"
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee /etc/apt/sources.list.d/tavrin-deb-src.list >/dev/null
  fi
  update_package_lists
}

# build_windows_qt: sets TAVRIN_WINDOWS_QT to the prefix of a static Qt for MinGW-w64, building it when the cache
# has none for this source and these options.
build_windows_qt() {
  local version key prefix work
  version=$(windows_qt_version)
  key=$(windows_cache_key "$version" "${TAVRIN_WINDOWS_QT_OPTIONS[@]}")
  prefix="$TAVRIN_WINDOWS_CACHE/qt-${version//[^0-9A-Za-z.]/_}-$key"
  TAVRIN_WINDOWS_QT="$prefix"
  if [ -f "$prefix/.complete" ]; then
    echo "Static Qt for Windows: $prefix (cached)"
    return
  fi
  echo "Building a static Qt $version for Windows into $prefix, once: about 8 minutes on 6 cores, 35 on 2," \
    "and 0.3 GiB of cache"
  ensure_source_entries
  work="$TAVRIN_WINDOWS_CACHE/work-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (cd "$work" && apt-get source "qt6-base=$version")
  local source
  source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TAVRIN_WINDOWS_TOOLCHAIN" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${TAVRIN_WINDOWS_QT_OPTIONS[@]}"
  cmake --build "$work/build"
  cmake --install "$work/build"
  touch "$prefix/.complete"
  rm -rf "$work"
}

# build_windows_googletest: sets TAVRIN_WINDOWS_GTEST to the prefix of GoogleTest for MinGW-w64, built from the
# source that Debian's libgtest-dev ships.
build_windows_googletest() {
  local version key prefix
  version=$(dpkg-query -W -f='${Version}' libgtest-dev)
  key=$(windows_cache_key "$version")
  prefix="$TAVRIN_WINDOWS_CACHE/googletest-${version//[^0-9A-Za-z.]/_}-$key"
  TAVRIN_WINDOWS_GTEST="$prefix"
  if [ -f "$prefix/.complete" ]; then
    return
  fi
  rm -rf "$prefix" "$prefix.build"
  cmake -S /usr/src/googletest -B "$prefix.build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TAVRIN_WINDOWS_TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF -DCMAKE_CXX_FLAGS="-static"
  cmake --build "$prefix.build"
  cmake --install "$prefix.build"
  rm -rf "$prefix.build"
  touch "$prefix/.complete"
}
