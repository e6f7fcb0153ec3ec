#!/usr/bin/env bash
# setup_test.sh SOURCE_DIR: scripts/setup.sh installs the packages that dpkg does not have installed, and counts a
# package whose trigger is still to run as installed. dpkg-query, apt-get and sudo are stand-ins that log.
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
cat >"$dir/bin/dpkg-query" <<'STUB'
#!/bin/sh
# The status of each made-up package is in its name; "absent" is not known to dpkg at all.
for package; do :; done
case "$package" in
  absent) exit 1 ;;
  *) printf 'install ok %s' "$package" ;;
esac
STUB
printf '#!/bin/sh\necho "apt-get $*" >>"%s/log"\n' "$dir" >"$dir/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$dir/bin/sudo"
chmod +x "$dir/bin/"*
export PATH=$dir/bin:$PATH
source "$1/scripts/setup.sh"
set +e
failures=0

# installs WHAT PACKAGES EXPECTED: install_missing_packages PACKAGES runs apt-get as EXPECTED says, line by line
# (empty for no run at all).
installs() {
  : >"$dir/log"
  install_missing_packages $2 >/dev/null
  if [ "$(<"$dir/log")" != "$3" ]; then
    echo "FAIL: $1: apt-get ran as:" >&2
    sed 's/^/    /' "$dir/log" >&2
    failures=$((failures + 1))
  fi
}

installs "installed packages, some with a trigger to run, are not installed again" \
  "installed triggers-pending triggers-awaited" ""
installs "packages half installed or unknown are installed, and only they" \
  "installed half-configured absent triggers-pending" \
  "apt-get update
apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends half-configured absent"
exit $((failures > 0))
