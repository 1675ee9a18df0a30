#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. The tests run inside a
# private D-Bus session with an unlocked Secret Service, as a desktop would have.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${BUILD_DIR:-build}
# The keyring is unlocked (or made) with an empty password: that takes an empty
# line on stdin; no input at all leaves it locked and every write fails.
exec dbus-run-session -- bash -c '
  printf "\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
  ctest --test-dir "'"$build_dir"'" --output-on-failure --parallel "$(nproc)"'
