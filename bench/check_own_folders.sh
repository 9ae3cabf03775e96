#!/usr/bin/env bash
# check_own_folders.sh PROGRAM FILTER [PROGRAM FILTER ...]: runs each
# benchmark program on the benchmarks its filter names as a user starts it
# by hand, with a HOME and a TMPDIR of this check's own and no XDG folder,
# platform or scene graph named; fails when a run fails or leaves anything
# in either folder.
set -u
status=0
while [ $# -ge 2 ]; do
  watched=$(mktemp -d "${TMPDIR:-/tmp}/tollibar-watched.XXXXXX")
  mkdir -p "$watched/home" "$watched/tmp"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
    -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND -u TOLLIBAR_TRACE \
    HOME="$watched/home" TMPDIR="$watched/tmp" \
    "$1" --benchmark_filter="$2" --benchmark_min_time=0.01 > "$watched/output" 2>&1
  code=$?
  left=$(cd "$watched" && find home tmp -mindepth 1 -maxdepth 3 | sort)
  if [ "$code" -ne 0 ] || [ -n "$left" ]; then
    echo "FAIL: $(basename "$1") --benchmark_filter=$2: exit code $code"
    [ -n "$left" ] && printf 'left behind:\n%s\n' "$left"
    tail -n 20 "$watched/output"
    status=1
  else
    echo "PASS: $(basename "$1") --benchmark_filter=$2"
  fi
  rm -rf "$watched"
  shift 2
done
exit $status
