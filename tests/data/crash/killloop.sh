#!/usr/bin/env bash
# Kills a crash writer with SIGKILL at random moments and checks the file
# it leaves after every kill; fails at the first bad check. The writer
# also names (--breaks) the statements that break a file in ways its
# checker must refuse.
#
#   killloop.sh HELPER [KILLS [MOST_MS]]   (200 kills, each within 200 ms)
#
# MOST_MS bounds the wait before each kill: a writer whose action takes
# longer than the default wait gets a longer one, so kills come between
# its actions too.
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
most_ms=${3:-200}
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
    delay=$(( RANDOM % (most_ms - 4) + 5 ))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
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
    mapfile -t breaks < <("$helper" --breaks)
    [ "${#breaks[@]}" -gt 0 ] || fail "the writer names no broken file to try the checker on"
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
