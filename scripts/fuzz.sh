#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into ${FUZZ_BUILD_DIR:-build-fuzz}
# and runs each for a bounded time: ./scripts/fuzz.sh [seconds per harness, default 60] [harness...]
# Each starts from its seed corpus in fuzz/corpus/<name>; what it learns goes to
# the build folder, never into the repository. A crash stops the script and
# leaves the input in the build folder as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
case $build_dir in /*) ;; *) build_dir=$PWD/$build_dir ;; esac
jobs=${JOBS:-$(nproc)}
all=(fuzz_replies fuzz_plist fuzz_decrypt fuzz_devservice)
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=("${all[@]}")

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DGRIEVANCE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build "$build_dir" --parallel "$jobs" --target "${harnesses[@]}"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
root=$PWD
for name in "${harnesses[@]}"; do
  work="$build_dir/fuzz-runs/$name"
  mkdir -p "$work/corpus"
  echo "== $name: ${seconds}s"
  (cd "$work" && "$build_dir/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=65536 -timeout=20 -rss_limit_mb=4096 -dict="$root/fuzz/dict/$name.dict" \
    corpus "$root/fuzz/corpus/$name" 2>&1 | tee "$work/log.txt" | grep -E "^(#[0-9]+ +DONE|stat::|==|SUMMARY)" || true)
  if grep -qE "^==[0-9]+==ERROR|SUMMARY: |deadly signal|Test unit written" "$work/log.txt"; then
    echo "$name found a fault; see $work/log.txt" >&2
    exit 1
  fi
done
