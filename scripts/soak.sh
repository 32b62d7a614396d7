#!/usr/bin/env bash
# The long forms of the tests that try to break the game, which the suite runs only briefly. Each part prints what it
# ran; the script fails if any part does. Builds what it needs first.
#
# Usage: soak.sh [kills|damage|monkey|repeat]...   (all four when none is named)
# KILLS (1000), DAMAGES (200), MONKEY_SEEDS (8), MONKEY_INPUTS (2000 a run) and SEED (1) change the sizes.
set -uo pipefail
source "$(dirname "$0")/common.sh"
export ASAN_OPTIONS=intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

seed=${SEED:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=1
}

release=$root/build/release
drive() {
    "$1/fendrake-drive" --assets "$root/assets" "${@:2}"
}

# A game well on, in the folder given: level 30, a tank of snack 12, and ten minutes of play.
late_save() {
    mkdir -p "$1"
    printf 'until MainView\nprogress 30 12\nautoplay 600\n' | drive "$release" --seed "$seed" --data-dir "$1" - ||
        fail "making a late save"
}

# SIGKILLs at random moments while the game saves; every restart must load a whole save, no older than the last stored.
soak_kills() {
    build release app-tests >/dev/null
    echo "kills: ${KILLS:-1000}"
    FENDRAKE_KILLS=${KILLS:-1000} FENDRAKE_KILL_SEED=$seed "$release/app-tests" \
        --gtest_filter='KilledSaveTest.*' --gtest_brief=1 || fail "kills"
}

stored_value() {
    sqlite3 "file:$1?immutable=1" "select hex(value) from preferences where key = '$2'"
}

# Damaged preferences files under a late save: each is set aside byte for byte, and the game starts afresh.
soak_damage() {
    build release fendrake-drive >/dev/null
    late_save "$scratch/late"
    local count=${DAMAGES:-200} index size at length folder damaged
    size=$(stat --format=%s "$scratch/late/preferences.db")
    RANDOM=$seed
    for ((index = 0; index < count; ++index)); do
        folder=$scratch/damaged
        rm -rf "$folder" && cp -r "$scratch/late" "$folder"
        at=$(((RANDOM * 32768 + RANDOM) % size))
        if ((index % 2)); then
            truncate --size="$at" "$folder/preferences.db"
        else
            length=$((1 + RANDOM % 4096))
            head --bytes="$length" /dev/urandom |
                dd of="$folder/preferences.db" bs=1 seek="$at" conv=notrunc status=none
        fi
        cp "$folder/preferences.db" "$scratch/before"
        if ! printf 'until MainView\nstate LevelModel\n' | drive "$release" --data-dir "$folder" - >"$scratch/state" 2>&1; then
            # A file that reads well may still hold a save that does not: the game says so, keeps it and starts afresh.
            if ! grep -q '数据反序列化异常' "$scratch/state"; then
                fail "damage $index (at $at) stopped the game: $(cat "$scratch/state")"
            elif [[ $(stored_value "$folder/preferences.db" GameData.Unreadable) != $(stored_value "$scratch/before" GameData) ]]; then
                fail "damage $index (at $at) lost the unreadable save"
            fi
            continue
        fi
        damaged=$folder/preferences.damaged-1.db
        if [[ -f $damaged ]]; then
            cmp --quiet "$scratch/before" "$damaged" || fail "damage $index (at $at) was not kept as it was"
        elif ! grep -q '"GameLevel":[0-9]' "$scratch/state"; then
            fail "damage $index (at $at) was neither read nor set aside"
        fi
    done
    echo "damaged files: $count"
}

# Random inputs under the sanitizers, from a fresh and from a late save, three games at a time. Each run must end with
# a way back to the shop.
soak_monkey() {
    build sanitize fendrake-drive >/dev/null
    build release fendrake-drive >/dev/null
    late_save "$scratch/late-monkey"
    local seeds=${MONKEY_SEEDS:-8} inputs=${MONKEY_INPUTS:-2000} run=0 start
    # A chapter's challenge, which autoplay fights to its end, can take ten minutes.
    local script="until MainView"$'\n'"monkey $inputs"$'\n'"autoplay 900 MainView"
    for ((start = seed; start < seed + seeds; ++start)); do
        for from in fresh late; do
            (
                folder=$scratch/monkey-$from-$start
                if [[ $from == late ]]; then
                    cp -r "$scratch/late-monkey" "$folder"
                else
                    mkdir "$folder"
                fi
                drive "$root/build/sanitize" --seed "$start" --data-dir "$folder" - <<<"$script" \
                    >"$scratch/monkey-$from-$start.log" 2>&1 || echo "$from save, seed $start"
            ) >>"$scratch/monkey-failures" &
            if ((++run % 3 == 0)); then
                wait
            fi
        done
    done
    wait
    while read -r failed; do
        fail "monkey from a $failed: $(tail -n 5 "$scratch/monkey-${failed%% *}-${failed##* }.log")"
    done <"$scratch/monkey-failures"
    echo "monkey inputs: $((run * inputs)) in $run runs"
}

# The same seed, clock and script give the same state, from a fresh and from a late save.
soak_repeat() {
    build release fendrake-drive >/dev/null
    late_save "$scratch/late-repeat"
    local start from runs=0 script="until MainView"$'\n'"monkey 500"$'\n'"state"
    for ((start = seed; start < seed + 10; ++start)); do
        for from in fresh late; do
            for copy in 1 2; do
                folder=$scratch/repeat-$copy
                rm -rf "$folder"
                if [[ $from == late ]]; then
                    cp -r "$scratch/late-repeat" "$folder"
                else
                    mkdir "$folder"
                fi
                drive "$release" --seed "$start" --clock 2026-02-01T08:00 --data-dir "$folder" - <<<"$script" \
                    >"$scratch/state-$copy" 2>&1
            done
            cmp --quiet "$scratch/state-1" "$scratch/state-2" || fail "seed $start from a $from save played twice"
            ((runs += 1))
        done
    done
    echo "repeated games: $runs"
}

parts=("$@")
((${#parts[@]})) || parts=(kills damage monkey repeat)
for part in "${parts[@]}"; do
    "soak_$part"
done
exit $failures
