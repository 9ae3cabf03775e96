#!/usr/bin/env bash
# longlists_process.sh BUILD WORK [PAIR-TIMER ...]: the program as a whole
# process over the first 10 s of its start on the heavy user's database
# (make_heavy_db, seed 7), once with its real Inbox (about 1,100 open
# tasks) and once with the Inbox emptied: its tasks moved into one project,
# everything else the same. Each start is a user of its own under WORK
# (settings naming the database, no first-run dialog; the QML cache shared),
# ended by timeout's TERM after 10 s. WORK/inbox.sh and WORK/empty.sh are
# one such start each.
#
# With PAIR-TIMER, runs `PAIR-TIMER --vs WORK/empty.sh -- WORK/inbox.sh`: a
# timer that alternates the two and prints each figure with the ratio pair
# by pair (give it a bound above 12 starts of 10 s). Without, one start of
# each after a warm-up of each, under /usr/bin/time -v: the most memory the
# program held and its CPU time.
#
# Run under a display, as the program runs for a user, e.g.
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/longlists_process.sh build /tmp/longlists
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD WORK [PAIR-TIMER ...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
shift 2
program=""
for candidate in "$build/tollibar" "$build/app/tollibar"; do
  [ -x "$candidate" ] && program=$candidate && break
done
[ -n "$program" ] || { echo "no tollibar program in $build" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "no display: run under xvfb-run" >&2; exit 2; }

heavy="$work/heavy.tdb"
[ -f "$heavy" ] || "$build/bench/make_heavy_db" "$heavy" 7

openInbox="select count(*) from aiitems where aiprojects_uid = 'GLOBAL INBOX' and completed_dt is null
  and coalesce(deleted_flag, 0) = 0"
# A plain project of the user's, open to every protection level.
target="select uid from aiprojects where category = 0 and coalesce(deleted_flag, 0) = 0
  and coalesce(protectionlevel, 0) = 0 and uid not like 'GLOBAL%' and uid not like 'INTERNAL%' order by uid limit 1"

mkdir -p "$work/cache"
for variant in inbox empty; do
  root="$work/$variant"
  rm -rf "$root"
  mkdir -p "$root/home" "$root/config/kandrovell" "$root/data" "$root/runtime" "$root/tmp"
  chmod 700 "$root/runtime"
  # A fresh copy each call: what earlier starts wrote is gone.
  cp "$heavy" "$root/tollibar.tdb"
  if [ "$variant" = empty ]; then
    sqlite3 "$root/tollibar.tdb" "update aiitems set aiprojects_uid = ($target)
      where aiprojects_uid = 'GLOBAL INBOX'"
  fi
  settings="$root/config/kandrovell/TollibarMe.conf"
  cp "$here/tests/support/closedservices.conf" "$settings"
  printf '\n[General]\nprefDBDatabaseSelection=0\nprefDBDatabaseName=%s\nfirstRunDialog5Disabled=1\n' \
    "$root/tollibar.tdb" >> "$settings"
  cat > "$work/$variant.sh" <<EOF
#!/bin/sh
exec env -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND -u QT_LOGGING_RULES -u TOLLIBAR_TRACE -u TOLLIBAR_FIRST_FRAME \\
  HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$work/cache" \\
  XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" TZ=UTC LC_ALL=C.UTF-8 \\
  timeout -s TERM 10 "$program"
EOF
  chmod +x "$work/$variant.sh"
  echo "$variant: open Inbox tasks $(sqlite3 "$root/tollibar.tdb" "$openInbox"), all tasks $(sqlite3 "$root/tollibar.tdb" \
    "select count(*) from aiitems")"
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"

if [ $# -gt 0 ]; then
  "$@" --vs "$work/empty.sh" -- "$work/inbox.sh"
else
  for variant in inbox empty; do
    "$work/$variant.sh" > "$work/$variant.log" 2>&1 || true
  done
  for variant in inbox empty; do
    /usr/bin/time -v -o "$work/$variant.time" "$work/$variant.sh" >> "$work/$variant.log" 2>&1 || true
    awk -v variant="$variant" -F': ' '
      /User time/ { user = $2 } /System time/ { sys = $2 } /Maximum resident set size/ { peak = $2 }
      END { printf "%-5s cpu %.2f s (user %s, sys %s), most memory held %.0f MB\n", variant, user + sys, user, sys,
            peak / 1024 }' "$work/$variant.time"
  done
fi
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
