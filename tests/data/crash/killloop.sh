#!/usr/bin/env bash
# Kills the crash writer with SIGKILL at random moments and checks the file
# it leaves after every kill; fails at the first bad check.
#
#   killloop.sh HELPER [KILLS]     (KILLS defaults to 200)
#
# KILLLOOP_SEED repeats a run's delays. KILLLOOP_PUSHED=1 tells that the
# writer pushes its queue, so a queue row missing is no break by itself.
# With KILLLOOP_KEEP_GOING=1 a bad
# file is reported, counted and replaced by a new one, and the run goes on
# to tell how often a kill breaks the file. The file and the writer's
# settings live in a folder of their own, kept when a check failed.
set -u

helper=${1:?usage: killloop.sh HELPER [KILLS]}
kills=${2:-200}
seed=${KILLLOOP_SEED:-$(( $(date +%s%N) % 32768 ))}
keep_going=${KILLLOOP_KEEP_GOING:-0}
RANDOM=$seed

work=$(mktemp -d "${TMPDIR:-/tmp}/writecrash.XXXXXX")
mkdir -p "$work/home" "$work/config" "$work/data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
db="$work/crash.tdb"
echo "seed $seed, $kills kills, file $db"

failures=0
early=0
report=
fail() {
    echo "FAILED: $*"
    echo "the file is kept in $work"
    exit 1
}

fresh_every=25
for ((i = 1; i <= kills; i++)); do
    # Now and then a new file, so that kills while the file and the
    # writer's rows are made come round again.
    if (( i > 1 && i % fresh_every == 1 )); then
        echo "kills $((i - fresh_every))-$((i - 1)): ${report#ok: }"
        rm -f "$db" "$db-journal" "$db-wal" "$db-shm"
    fi
    "$helper" "$db" >/dev/null 2>"$work/writer.err" &
    pid=$!
    delay=$(( RANDOM % 196 + 5 ))
    sleep "$(printf '0.%03d' "$delay")"
    kill -9 "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null
    status=$?
    # 128 + SIGKILL; anything else means the writer stopped by itself.
    if [ "$status" -ne 137 ]; then
        cat "$work/writer.err"
        fail "kill $i: the writer ended by itself with status $status"
    fi
    if report=$("$helper" --check "$db"); then
        case $report in "ok: no "*) early=$((early + 1)) ;; esac
        continue
    fi
    echo "kill $i, ${delay} ms after the start:"
    echo "$report"
    [ "$keep_going" = 1 ] || fail "kill $i left a bad file"
    failures=$((failures + 1))
    rm -f "$db" "$db-journal" "$db-wal" "$db-shm"
done

# Rounds that run whatever the timing, so every action has been checked.
"$helper" --rounds 3 "$db" 2>"$work/writer.err" || { cat "$work/writer.err"; fail "the writer's rounds did not run"; }
report=$("$helper" --check "$db") || { echo "$report"; fail "the file after the writer's rounds is bad"; }
# The checker refuses a file broken in any of these ways.
if command -v sqlite3 >/dev/null; then
    breaks=(
        "update aiitems set aiprojects_uid = case aiprojects_uid when 'crash-move-a' then 'crash-move-b' else 'crash-move-a' end where uid = 'crash-m-07'"
        "update aiitems set super_uid = null where uid = 'crash-m-10-s1'"
        "update aiitems set deleted_flag = 0 where uid = (select uid from aiitems where uid like 'crash-del-%' and deleted_flag = 1 limit 1)"
        "delete from aikanbanstreamsorting where id = (select max(id) from aikanbanstreamsorting where ASSOC_TYPE = 'L')"
        "insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, ASSOC_TARGET, sorting) values ('x', 'L', 'crash-lane-0', 'crash-board', 5)"
        "delete from aisynclog where id = (select max(id) from aisynclog where tablename = 'aiitems')"
    )
    [ "${KILLLOOP_PUSHED:-0}" = 1 ] || breaks+=("delete from aisyncdispatch where id = (select max(id) from aisyncdispatch)")
    for statement in "${breaks[@]}"; do
        cp "$db" "$work/broken.tdb"
        sqlite3 "$work/broken.tdb" "$statement" || fail "could not break the file: $statement"
        if "$helper" --check "$work/broken.tdb" >/dev/null; then
            fail "the checker took a broken file for sound: $statement"
        fi
    done
else
    echo "the sqlite3 command line is not installed: the checker's refusals are not tried"
fi

echo "$kills kills ($early before the writer's rows existed), $failures left a bad file; last file: ${report#ok: }"
[ "$failures" -eq 0 ] || fail "$failures of $kills kills left a bad file"
rm -rf "$work"
