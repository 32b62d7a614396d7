#!/usr/bin/env bash
# Builds and runs the benchmarks, then times the game's start and measures its memory and draw calls against a program
# that only opens the same window. Arguments go to the benchmark program after ours, such as
# --benchmark_filter=Physics; with any, only that program runs. Read its figures as ratios to BareBox2D/1000 of the same
# run: it prints those of the medians at the end.
set -euo pipefail
source "$(dirname "$0")/common.sh"

release=$root/build/release
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
runs=5

# The medians' ratios that the performance targets name, from the benchmark program's JSON, one field a line.
ratios() {
    awk -F'"' '
        function ratio(what, against) {
            if ((what in time) && (against in time)) {
                printf "%s against %s: %.2f\n", what, against, time[what] / time[against]
            }
        }
        $2 == "name" {
            name = $4
            gsub(/\/iterations:[0-9]+|\/manual_time|_median$/, "", name)
            # A benchmark that times itself reports that as its real time.
            ownTime = $4 ~ /manual_time/
            median = 0
        }
        $2 == "aggregate_name" { median = $4 == "median" }
        median && $2 == (ownTime ? "real_time" : "cpu_time") {
            value = $3
            gsub(/[^0-9.e+-]/, "", value)
            time[name] = value
        }
        END {
            ratio("BattleFrame/1000", "BareBox2D/1000")
            ratio("BattleFrame/2000", "BattleFrame/1000")
            ratio("HomeFrame", "BareBox2D/1000")
            ratio("HomeFrameWithPurse/100000", "HomeFrameWithPurse/7")
            ratio("Autosave", "BareBox2D/1000")
            ratio("PhysicsField/1000", "BareBox2D/1000")
        }' "$1"
}

build release fendrake-bench
# The repetitions of all benchmarks run in a random order, so that a change in the machine's load between the start and
# the end of the run weighs on each of them alike.
"$release/fendrake-bench" --benchmark_repetitions=$runs --benchmark_enable_random_interleaving=true \
    --benchmark_out="$scratch/benchmarks.json" --benchmark_out_format=json "$@"
echo
echo "Medians of CPU time (of its own time for Autosave), as ratios:"
ratios "$scratch/benchmarks.json"
(($# == 0)) || exit 0
build release fendrake
build release fendrake-drive
build release fendrake-bare-window

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

median() {
    sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'
}

# From the start of the process to its first frame: the bare window's exit, and the game's first event of the shop.
launch() {
    local run start
    for ((run = 0; run < runs; ++run)); do
        start=$(milliseconds)
        "$release/fendrake-bare-window" >/dev/null
        echo $(($(milliseconds) - start))
    done | median >"$scratch/bare"
    # A returning player's folder, with the tutorial done.
    "$release/fendrake-drive" --assets "$root/assets" --data-dir "$scratch/player" - <<<$'until MainView\nwait 6' ||
        exit 1
    for ((run = 0; run < runs; ++run)); do
        rm -f "$scratch/player/analytics.jsonl"
        start=$(milliseconds)
        "$release/fendrake" --size 540x960 --data-dir "$scratch/player" 2>/dev/null &
        until grep -qs '"MainView(Clone)"' "$scratch/player/analytics.jsonl"; do
            sleep 0.005
        done
        echo $(($(milliseconds) - start))
        kill -TERM $! && wait $!
    done | median >"$scratch/game"
    echo "Launch to the first frame, median of $runs: bare window $(cat "$scratch/bare") ms," \
        "game's first home frame $(cat "$scratch/game") ms," \
        "ratio $(awk -v g="$(cat "$scratch/game")" -v b="$(cat "$scratch/bare")" 'BEGIN { printf "%.1f", g / b }')"
}

# Peak resident memory at 540x960: the bare window, and the game through a battle and every window, drawing each.
memory_and_draw_calls() {
    local bare game
    bare=$({ /usr/bin/time -f %M "$release/fendrake-bare-window" --frames 60 >/dev/null; } 2>&1)
    mkdir "$scratch/shots"
    game=$({ (cd "$scratch/shots" && /usr/bin/time -f %M "$release/fendrake-drive" --assets "$root/assets" \
        --size 540x960 "$root/bench/every_window.play" >"$scratch/stats"); } 2>&1 | tail -n 1)
    echo "Peak memory: bare window $((bare / 1024)) MiB, game after a battle and every window $((game / 1024)) MiB," \
        "$(((game - bare) / 1024)) MiB above"
    echo "Draw calls on the $(grep -c 'draw calls' "$scratch/stats") screens drawn: at most" \
        "$(awk '/draw calls/ { if ($3 > most) most = $3 } END { print most }' "$scratch/stats")"
}

echo
launch
memory_and_draw_calls
