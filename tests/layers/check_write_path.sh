#!/usr/bin/env bash
# check_write_path.sh SOURCE_DIR: the views, the program shell and the
# imports and exports read, parse and show, and sync sends and receives;
# every write's transaction lives in the data layer, with its change log
# and its push queue. Fails, naming the lines, when a transaction scope or
# the value helpers' folder writes.
set -u
cd "$1" || exit 2
status=0
found=$(grep -rn --include='*.cpp' --include='*.h' -E 'SqlTransaction|sqltransaction\.h' views app sync integration)
if [ -n "$found" ]; then
  printf 'FAIL: transactions outside the data layer:\n%s\n' "$found"
  status=1
fi
found=$(grep -rn --include='*.cpp' --include='*.h' -E 'SqlTransaction|sqltransaction\.h' data/values)
if [ -n "$found" ]; then
  printf 'FAIL: the value helpers write:\n%s\n' "$found"
  status=1
fi
[ "$status" -eq 0 ] && echo "PASS: every write's transaction is in the data layer"
exit $status
