#!/usr/bin/env bash
# The cloud soaks at full length: two soak instances of 1,000 edits each
# on one stand-in account with faults, then one of them killed 20 times
# (CTest runs 60 edits an instance).
#   bench/cloud_soak.sh [build dir] [edits]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
export TOLLIBAR_CLOUD_SOAK_EDITS=${2:-1000} QT_QPA_PLATFORM=offscreen
cmake --build "$build" -j "${TOLLIBAR_JOBS:-2}" --target tst_cloudsoak
exec "$here/tests/support/isolate.sh" "$build/tests/sync/tst_cloudsoak"
