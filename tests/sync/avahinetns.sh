#!/usr/bin/env bash
# Runs a test program beside a DNS-SD daemon of its own that never reaches
# the machine's network: a network namespace whose only interfaces are a
# veth pair with multicast on, a private /run with its own system D-Bus, and
# avahi-daemon limited to one end of the pair. Where namespaces cannot be
# made or the daemons cannot start, the test is skipped with the reason.
set -u
skip() { echo "SKIP: $*"; exit 77; }
for tool in unshare ip dbus-daemon avahi-daemon avahi-browse; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
done
unshare --net --mount true 2>/dev/null || skip "no network or mount namespace can be made here; run as root"
[ "${1:-}" = "--inside" ] || exec unshare --net --mount "$0" --inside "$@"
shift

ip link set lo up
ip link add tdns0 type veth peer name tdns1 || skip "no veth pair can be made here"
ip addr add 10.77.0.1/24 dev tdns0
ip addr add 10.77.0.2/24 dev tdns1
ip link set tdns0 multicast on up
ip link set tdns1 multicast on up
# Only this namespace sees the private /run, where the bus and the daemon
# keep their sockets and the daemon its pid file.
mount -t tmpfs tmpfs /run || skip "no private /run can be mounted here"
mkdir -p /run/dbus /run/avahi-daemon
conf=$(mktemp -d)
trap 'avahi-daemon -k >/dev/null 2>&1; kill $bus 2>/dev/null; rm -rf "$conf"' EXIT
cat > "$conf/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/> <allow send_destination="*"/> <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
cat > "$conf/avahi.conf" <<CONF
[server]
allow-interfaces=tdns0
use-ipv6=no
[publish]
publish-workstation=no
CONF
bus=$(dbus-daemon --config-file="$conf/bus.conf" --fork --print-pid) || skip "the private D-Bus did not start"
avahi-daemon -f "$conf/avahi.conf" --no-drop-root --no-chroot --no-rlimits -D >/dev/null 2>&1 \
  || skip "avahi-daemon did not start"
for i in $(seq 50); do avahi-daemon -c 2>/dev/null && break; sleep 0.1; done
avahi-daemon -c 2>/dev/null || skip "avahi-daemon did not come up"
"$@"
