#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to the program, such as --benchmark_filter=Physics.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build release fendrake-bench
exec "$root/build/release/fendrake-bench" "$@"
