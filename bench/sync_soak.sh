#!/usr/bin/env bash
# The sync soak at full length: 1,000 edits split between the desktop and
# a mirroring device over repeated exchanges (CTest runs 200).
#   bench/sync_soak.sh [build dir] [edits]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
export TOLLIBAR_SOAK_EDITS=${2:-1000} QT_QPA_PLATFORM=offscreen
cmake --build "$build" -j "${TOLLIBAR_JOBS:-3}" --target tst_syncsoak
exec "$here/tests/support/netns.sh" "$here/tests/support/isolate.sh" "$build/tests/sync/tst_syncsoak"
