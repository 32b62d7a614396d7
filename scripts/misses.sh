#!/usr/bin/env bash
# Counts the instructions and the second-level cache misses of a frame of each battle benchmark under callgrind, over
# its timed frames only. They do not depend on the machine's load, as times do. The caches simulated are those the
# performance notes give; D1 and LL override them, as "size,ways,line" in bytes.
# Usage: misses.sh [benchmark program] [benchmark...]    such as misses.sh build/before/fendrake-bench BattleFrame/2000
set -euo pipefail
source "$(dirname "$0")/common.sh"

program=$root/build/release/fendrake-bench
if [[ ${1:-} == */* && -x ${1:-} ]]; then
    program=$(realpath "$1")
    shift
else
    build release fendrake-bench
fi
benchmarks=("$@")
((${#benchmarks[@]})) || benchmarks=(BattleFrame/1000 BattleFrame/2000)
: "${D1:=49152,12,64}" "${LL:=1048576,16,64}"
# With OUT set, the callgrind files stay in that folder, for callgrind_annotate.
if [[ -n ${OUT:-} ]]; then
    mkdir -p "$OUT"
    scratch=$(realpath "$OUT")
else
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
fi

# The benchmarks run side by side, one process each.
for benchmark in "${benchmarks[@]}"; do
    out=$scratch/${benchmark//\//-}
    valgrind --tool=callgrind --collect-atstart=no --cache-sim=yes --D1="$D1" --LL="$LL" \
        --callgrind-out-file="$out.callgrind" "$program" --benchmark_filter="^$benchmark/" >"$out.log" 2>&1 &
done
wait

echo "Caches simulated: D1 $D1, LL $LL. Figures a frame, over the timed frames."
printf '%-20s %14s %16s %17s %s\n' benchmark instructions "LL data reads" "LL data writes" counters
for benchmark in "${benchmarks[@]}"; do
    out=$scratch/${benchmark//\//-}
    # The summary line gives the events in the order the line before it names them.
    awk -v name="$benchmark" '
        / Events *: / { for (field = 4; field <= NF; ++field) event[field] = $field }
        / Collected *: / { for (field = 4; field <= NF; ++field) total[event[field]] = $field }
        $1 ~ "^" name "/iterations:" {
            split($1, parts, ":")
            frames = parts[2]
            counters = $0
            sub(/.* [0-9]+ +/, "", counters)
        }
        END {
            if (!frames) { print name ": no frames counted" > "/dev/stderr"; exit 1 }
            printf "%-20s %14.0f %16.0f %17.0f %s\n", name, total["Ir"] / frames, total["DLmr"] / frames,
                total["DLmw"] / frames, counters
        }' "$out.log"
done
