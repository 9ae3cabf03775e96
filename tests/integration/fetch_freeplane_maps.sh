#!/usr/bin/env bash
# fetch_freeplane_maps.sh DEST: the mind maps that Debian's freeplane
# package ships, unpacked into DEST, for the map import tests. The package
# is downloaded, not installed (it would bring Java along). Exits non-zero
# when the package cannot be had; the tests then skip.
set -euo pipefail
dest=${1:?usage: fetch_freeplane_maps.sh DEST}
if compgen -G "$dest/*.mm" >/dev/null; then
  exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/freeplane.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download -q freeplane >/dev/null 2>&1) || { echo "freeplane could not be downloaded" >&2; exit 1; }
dpkg-deb -x "$work"/freeplane_*.deb "$work/unpacked"
mkdir -p "$dest"
find "$work/unpacked/usr/share/freeplane" -name '*.mm' -exec cp {} "$dest/" \;
compgen -G "$dest/*.mm" >/dev/null
