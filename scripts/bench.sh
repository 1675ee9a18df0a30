#!/usr/bin/env bash
# Builds the benchmarks (Release, in ${BENCH_BUILD_DIR:-build-bench}) and runs every
# one, offscreen, each with the bundle of that build. Prints each benchmark's own
# output to ${BENCH_BUILD_DIR}/bench-logs/ and, at the end, one line per figure:
#   <name>: ratio <r> (target <= or >= <t>) PASS|MISS
# Exits non-zero when a figure misses its target or a benchmark fails to run.
set -uo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build_dir=${BENCH_BUILD_DIR:-build-bench}
jobs=${BENCH_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release || exit 2
fi
cmake --build "$build_dir" --parallel "$jobs" --target \
  bundle bench_upload bench_grievance_list bench_encryption bench_startup bench_webview || exit 2

root=$(cd "$build_dir" && pwd)
logs="$root/bench-logs"
mkdir -p "$logs"
# What the tests give their programs: offscreen, the build's bundle, settings of their own.
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=C.UTF-8
export GRIEVANCE_BUNDLE_DIR="$root/Resources"
export XDG_CONFIG_HOME="$root/bench-config" XDG_CACHE_HOME="$root/bench-cache"
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"

status=0
run() {
  local name=$1; shift
  echo "running $name ..." >&2
  (cd "$root" && "$@") >"$logs/$name.log" 2>"$logs/$name.err"
  local code=$?
  if ! grep -q '^RESULT ' "$logs/$name.log"; then
    echo "$name: did not report (exit $code; see $logs/$name.err) MISS" >>"$logs/summary"
    status=1
    return
  fi
  grep '^RESULT ' "$logs/$name.log" | sed 's/^RESULT //' >>"$logs/summary"
}
: >"$logs/summary"
run upload "$root/bench/Upload/bench_upload" 200 5
run grievance_list "$root/bench/List/bench_grievance_list" 100000
run encryption "$root/bench/Encryption/bench_encryption"
run startup "$root/bench/Startup/bench_startup" 9
# The web page needs a session bus for the keychain the app asks on the way.
run webview dbus-run-session -- "$root/bench/WebView/bench_webview"

cat "$logs/summary"
grep -q ' MISS$' "$logs/summary" && status=1
exit $status
