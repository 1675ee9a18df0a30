#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into its own
# folder (${SANITIZE_BUILD_DIR:-build-sanitize}) and runs every test there, the
# same way scripts/test.sh does. Any report fails the test it came from.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${JOBS:-$(nproc)}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DGRIEVANCE_SANITIZE=ON
fi
cmake --build "$build_dir" --parallel "$jobs"

supp="$PWD/scripts/sanitizer-suppressions"
# Leaks and reports from inside the web engine, fontconfig and udev are theirs
# to fix; everything else stops the test.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
# The web engine (Chromium) frees some of its own objects through a base type of
# another size; that one check is off in the tests that run it (label "webengine").
# The TLS test unwinds whole stacks (system libraries are built without frame
# pointers, so the quick unwinder stops inside them): only then can a suppression
# name Qt's TLS backend without hiding a leak of ours inside libcrypto.
exec ./scripts/test-session.sh bash -c '
  status=0
  ctest --test-dir "$1" --output-on-failure --parallel "$2" -LE webengine -E tst_transportsecurity || status=1
  ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
    ctest --test-dir "$1" --output-on-failure --parallel "$2" -L webengine || status=1
  ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0:malloc_context_size=64" \
    ctest --test-dir "$1" --output-on-failure -R tst_transportsecurity || status=1
  exit $status' bash "$build_dir" "$jobs"
