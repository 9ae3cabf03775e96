#!/usr/bin/env bash
# Runs a test program in a network namespace of its own with only loopback
# up, so nothing it listens on or announces reaches the machine's network.
# Where no namespace can be made, the test is skipped with the reason.
if ! unshare --net true 2>/dev/null; then
  echo "SKIP: no network namespace can be made here (unshare --net refused); run as root"
  exit 77
fi
exec unshare --net bash -c 'ip link set lo up && exec "$@"' netns "$@"
