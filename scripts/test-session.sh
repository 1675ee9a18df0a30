#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with a Secret Service of its own,
# as a desktop would have. Its keyring is made afresh in a temporary folder: a
# keyring file that two runs share (side by side, or one after another) lets one
# run's writes wipe or bring back the other's stored items.
set -euo pipefail
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
export GRIEVANCE_KEYRING_HOME="$keyring_home"
# The keyring is unlocked (or made) with an empty password: that takes an empty
# line on stdin; no input at all leaves it locked and every write fails.
dbus-run-session -- bash -c '
  printf "\n" | XDG_DATA_HOME="$GRIEVANCE_KEYRING_HOME" gnome-keyring-daemon --unlock --components=secrets \
    >/dev/null 2>&1 || true
  exec "$@"' bash "$@"
