#!/usr/bin/env bash
# Installs what is needed, builds, starts the local service on loopback and
# runs the app against it. OTPs are written to build/devservice-run/otp.log.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=$(cd "${BUILD_DIR:-build}" && pwd)
run_dir="$build_dir/devservice-run"
mkdir -p "$run_dir"
port=${GRIEVANCE_DEV_PORT:-8765}
"$build_dir/devservice/grievance-devservice" --port "$port" --data-dir "$run_dir" --dev &
service_pid=$!
trap 'kill $service_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -s -o /dev/null "http://127.0.0.1:$port/" && break
  sleep 0.1
done
export GRIEVANCE_API_BASE_URL="http://127.0.0.1:$port/api/"
echo "Local service on http://127.0.0.1:$port/ (OTPs in $run_dir/otp.log)"
"$build_dir/grievance" "$@"
