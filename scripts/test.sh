#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound device.
# Usage: test.sh [release|sanitize|dev] [ctest's options, such as -R Physics]
set -euo pipefail
source "$(dirname "$0")/common.sh"

preset=release
if [[ ${1:--} != -* ]]; then
    preset=$1
    shift
fi

# g++ 12's sanitizer guesses where a loaded library's thread-local data lies. With the graphics driver it sometimes
# guesses wrong, and the leak check then crashes at exit.
export ASAN_OPTIONS=intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

build "$preset"
exec ctest --test-dir "$root/build/$preset" --parallel "$(job_count)" --output-on-failure --no-tests=error \
    --timeout 600 --progress "$@"
