#!/usr/bin/env bash
# The long forms of the tests that try to break the game, which the suite runs only briefly. Each part prints what it
# ran; the script fails if any part does. Builds what it needs first.
#
# Usage: soak.sh [kills|damage|disk|monkey|repeat]...   (all five when none is named)
# KILLS (1000), DAMAGES (200), DISKS (100), MONKEY_SEEDS (8), MONKEY_INPUTS (2000 a run), REPEATS (10 seeds) and
# SEED (1) change the sizes. GAMES (4) games run at a time; the monkey starts no more seeds after MONKEY_MINUTES.
# A million inputs:
#   MONKEY_SEEDS=50 MONKEY_INPUTS=6700 scripts/soak.sh monkey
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

# late_save FOLDER [LEVEL SNACK SECONDS]: a game well on, by default at battle level 30 with a tank of snack 12 after
# ten minutes of play.
late_save() {
    mkdir -p "$1"
    printf 'until MainView\nprogress %s %s\nautoplay %s\n' "${2:-30}" "${3:-12}" "${4:-600}" |
        drive "$release" --seed "$seed" --data-dir "$1" - || fail "making a late save"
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

# Damaged preferences files under a late save: each is set aside byte for byte, and what still reads of it is carried
# over.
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

# level_of FOLDER: the battle level that the save in the folder has reached, by the game's own reading.
level_of() {
    drive "$release" --data-dir "$1" - <<<$'until MainView\nstate LevelModel' 2>&1 |
        grep --only-matching '"GameLevel":[0-9]*' | cut -d: -f2
}

# The disk fills at DISKS (100) random moments of a late game, and the game plays once in a folder that it may not
# write to. Each time it must say that it cannot save and stop cleanly, and the next start must find the save whole and
# no older than before.
soak_disk() {
    build release fendrake-drive >/dev/null
    make_late_saves
    local count=${DISKS:-100} index folder=$scratch/disk limit status before
    before=$(level_of "$scratch/saves/late")
    RANDOM=$seed
    for ((index = 0; index <= count; ++index)); do
        rm -rf "$folder" && cp -r "$scratch/saves/late" "$folder"
        if ((index < count)); then
            # The kilobytes that a file may grow to. The preferences, their journal and the analytics log grow to some
            # tens in a minute.
            limit="$((RANDOM % 160)) KB"
            # Through a pipe, so that the limit leaves the game's own log whole.
            (
                ulimit -f "${limit% KB}"
                drive "$release" --seed "$index" --data-dir "$folder" - <<<$'until MainView\nautoplay 60' 2>&1
            ) | cat >"$scratch/disk.log"
            status=${PIPESTATUS[0]}
        else
            limit="a read-only folder"
            chmod -R a+rX,a-w "$folder"
            chmod a+rx "$scratch"
            # Anyone but the superuser, whom no permission stops.
            as_nobody "$release/fendrake-drive" --assets "$root/assets" --data-dir "$folder" - \
                <<<$'until MainView\nautoplay 60' >"$scratch/disk.log" 2>&1
            status=$?
            chmod -R u+w "$folder"
        fi
        if ((status != 0)) && ! grep -Eq 'Cannot (save|read)' "$scratch/disk.log"; then
            fail "at $limit the game stopped without saying why ($status): $(tail -n 2 "$scratch/disk.log")"
        elif ((index == count)) && ((status == 0)); then
            fail "the game saved into a read-only folder"
        elif [[ -n $(find "$folder" -name '*.damaged*') ]] || (($(level_of "$folder") < before)); then
            fail "at $limit the save was lost or set aside"
        fi
    done
    echo "full disks: $count, and a read-only folder"
}

as_nobody() {
    if ((EUID == 0)); then
        setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/nonexistent "$@"
    else
        "$@"
    fi
}

# Runs the command in the background, with no more than GAMES (4) at once; `wait` collects the last ones.
in_pool() {
    "$@" &
    while (($(jobs -rp | wc -l) >= ${GAMES:-4})); do
        wait -n
    done
}

# Random inputs under the sanitizers, from a fresh save and from each late one. Every run must end with no error and no
# leak, must never leave a screen on which nothing can be used (the monkey itself watches for that), and must find its
# way back to the shop at the end. The logs of failed runs are kept.
soak_monkey() {
    build sanitize fendrake-drive >/dev/null
    build release fendrake-drive >/dev/null
    make_late_saves
    local seeds=${MONKEY_SEEDS:-8} inputs=${MONKEY_INPUTS:-2000} start from
    local deadline=$((SECONDS + ${MONKEY_MINUTES:-100000} * 60)) began=$SECONDS
    kept=$root/build/soak
    rm -rf "$kept" && mkdir -p "$kept" "$scratch/monkey"
    for ((start = seed; start < seed + seeds && SECONDS < deadline; ++start)); do
        for from in "${saves[@]}"; do
            in_pool monkey_run "$from" "$start" "$inputs"
        done
    done
    wait
    monkey_summary "$inputs" $((SECONDS - began))
}

# The late saves that random play starts from, beside a fresh one: ten minutes into a game at battle level 30, and one
# past the end of the level table with the strongest tank.
make_late_saves() {
    saves=(fresh late end)
    [[ -d $scratch/saves ]] && return
    mkdir -p "$scratch/saves"
    late_save "$scratch/saves/late" 30 12 600
    late_save "$scratch/saves/end" 130 40 300
}

# monkey_run SAVE SEED INPUTS: one game under the sanitizers. Writes how many inputs it got through, and keeps the log
# of a failure.
monkey_run() {
    local name=$1-$2 folder=$scratch/monkey/$1-$2 log=$scratch/monkey/$1-$2.log reached
    if [[ $1 == fresh ]]; then
        mkdir "$folder"
    else
        cp -r "$scratch/saves/$1" "$folder"
    fi
    # A chapter's challenge, which autoplay fights to its end, can take ten minutes.
    if drive "$root/build/sanitize" --seed "$2" --data-dir "$folder" - >"$log" 2>&1 \
        <<<"until MainView"$'\n'"monkey $3"$'\n'"autoplay 900 MainView"; then
        echo "$3" >"$scratch/monkey/$name.done"
    else
        # The inputs before the one that failed, or all of them if the way back failed; none are counted after a crash
        # that the driver could not report.
        reached=$(grep --only-matching --max-count=1 "input [0-9]* of $3" "$log" | cut -d' ' -f2)
        grep --quiet -- '-:3: ' "$log" && reached=$(($3 + 1))
        echo $((reached > 0 ? reached - 1 : 0)) >"$scratch/monkey/$name.done"
        cp "$log" "$kept/$name.log"
        echo "$name" >"$scratch/monkey/$name.failed"
    fi
    rm -rf "$folder"
}

monkey_summary() {
    local runs seeds total=0 file failed=0 name
    runs=$(find "$scratch/monkey" -name '*.done' | wc -l)
    seeds=$(find "$scratch/monkey" -name '*.done' | sed 's/.*-//' | sort -u | wc -l)
    for file in "$scratch/monkey"/*.done; do
        [[ -f $file ]] && total=$((total + $(cat "$file")))
    done
    echo "monkey inputs: $total in $runs runs of $1 over $seeds seeds from ${saves[*]} saves, in $(($2 / 60)) minutes"
    for file in "$scratch/monkey"/*.failed; do
        [[ -f $file ]] || continue
        name=$(cat "$file")
        ((++failed))
        fail "monkey from the $name run (save-seed): $(first_error "$kept/$name.log"), log in build/soak/$name.log"
    done
    ((failed == 0)) && rmdir "$kept" 2>/dev/null
    echo "monkey runs failed: $failed"
}

# The line that says what went wrong: the script's own, or the sanitizer's.
first_error() {
    grep --max-count=1 -E '^-:[0-9]+:|ERROR: (Address|Leak)Sanitizer|runtime error:|Assertion|terminate' "$1" ||
        tail -n 1 "$1"
}

# The same seed, clock and script give the same state, from a fresh and from each late save: twice in the game as
# players get it, and once under the sanitizers, whose every allocation lies elsewhere.
soak_repeat() {
    build release fendrake-drive >/dev/null
    build sanitize fendrake-drive >/dev/null
    make_late_saves
    local start from copy runs=0
    mkdir -p "$scratch/repeat"
    for ((start = seed; start < seed + ${REPEATS:-10}; ++start)); do
        for from in "${saves[@]}"; do
            for copy in release-1 release-2 sanitize; do
                in_pool repeat_run "$from" "$start" "$copy"
            done
        done
    done
    wait
    for ((start = seed; start < seed + ${REPEATS:-10}; ++start)); do
        for from in "${saves[@]}"; do
            for copy in release-2 sanitize; do
                cmp --quiet "$scratch/repeat/$from-$start-release-1" "$scratch/repeat/$from-$start-$copy" ||
                    fail "seed $start from the $from save gave another game in $copy"
            done
            ((runs += 1))
        done
    done
    echo "repeated games: $runs, each three times"
}

# repeat_run SAVE SEED BUILD-COPY: random play, then the state.
repeat_run() {
    local folder=$scratch/repeat/$1-$2-$3.data
    if [[ $1 == fresh ]]; then
        mkdir "$folder"
    else
        cp -r "$scratch/saves/$1" "$folder"
    fi
    drive "$root/build/${3%-*}" --seed "$2" --clock 2026-02-01T08:00 --data-dir "$folder" - \
        <<<"until MainView"$'\n'"monkey 500"$'\n'"state" >"$scratch/repeat/$1-$2-$3" 2>&1
    rm -rf "$folder"
}

parts=("$@")
((${#parts[@]})) || parts=(kills damage disk monkey repeat)
for part in "${parts[@]}"; do
    "soak_$part"
done
exit $failures
