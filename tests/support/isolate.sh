#!/usr/bin/env bash
# Runs one test program with its own HOME, XDG folders and TMPDIR, headless.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/tollibar-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/tmp" "$root/runtime"
chmod 700 "$root/runtime"
# The maker's web services answer from a closed port on loopback.
mkdir -p "$root/config/kandrovell"
cp "$(dirname "$0")/closedservices.conf" "$root/config/kandrovell/TollibarMe.conf"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
export TZ="${TZ:-UTC}"
export LC_ALL="${LC_ALL:-C.UTF-8}"
"$@"
