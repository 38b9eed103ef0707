#!/usr/bin/env bash
# Runs a test program with a D-Bus bus of its own standing in for the system bus: the bus that
# dbus-run-session starts for it and ends with it. What the program says to "the system bus"
# (UDisks2, say) reaches only the services that the test starts there, never the machine's own.
# Usage: private-system-bus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

if [[ -z "${ZIR_PRIVATE_SYSTEM_BUS:-}" ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "dbus-run-session is not installed (scripts/install-deps test)" >&2; exit 1; }
    exec env ZIR_PRIVATE_SYSTEM_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
exec "$@"
