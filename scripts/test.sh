#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test, inside a private D-Bus
# session with a Secret Service of its own (scripts/test-session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${BUILD_DIR:-build}
exec ./scripts/test-session.sh ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
