#!/usr/bin/env bash
# The programs as a user meets them: each failure is one clear line and a status.
set -u
build=$1
assets=$(dirname "$0")/../assets
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none
failures=0

# expect STATUS PATTERN COMMAND...
expect() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || $output == *$'\n'* || ! $output =~ $2 ]]; then
        echo "FAILED: ${*:3}"$'\n'"  wanted status $1 and one line with '$2'; got $status and: $output"
        failures=1
    fi
}

game=("$build/fendrake" --assets "$assets")
expect 0 '^Fendrake [0-9.]+$' "${game[@]}" --version
expect 2 '--colour' "${game[@]}" --colour
expect 2 'WIDTHxHEIGHT' "${game[@]}" --size 540
expect 1 'assets are not in' "$build/fendrake" --assets "$scratch"
expect 1 'no display' "${game[@]}"
expect 1 'OpenGL' env SDL_VIDEODRIVER=dummy "${game[@]}"
expect 1 'another copy' flock "$scratch" env SDL_VIDEODRIVER=offscreen "${game[@]}" --data-dir "$scratch"

drive=("$build/fendrake-drive" --assets "$assets" -)
expect 1 "-:3: there is no command 'dance'" "${drive[@]}" <<<$'# A comment\nwait 0.1\ndance'
expect 1 '-:1: usage: wait SECONDS' "${drive[@]}" <<<'wait'
expect 1 "-:1: 'No Such' did not show" "${drive[@]}" <<<'until "No Such" 0.1'
expect 1 "scene 'Given'" "${drive[@]}" --scene Given <<<'options --scene Stated --seed 2'
expect 1 "scene 'Stated'" "${drive[@]}" --seed 3 <<<'options --scene Stated --seed 2'

# With nowhere to say why, as on a full disk, the program still stops with the status, not a crash.
"${drive[@]}" <<<'dance' 2>/dev/full
status=$?
if [[ $status != 1 ]]; then
    echo "FAILED: a failure with standard error on a full disk gave status $status"
    failures=1
fi

gallery=("${drive[@]}" --overlay "$assets/../tests/assets" --scene Gallery)
expect 1 "-:2: a press on 'ListsTab' lands on Canvas/Modal/" "${gallery[@]}" <<<$'tap Open\ntap ListsTab'
expect 1 "-:1: 'Money' reads \"128K\"" "${gallery[@]}" <<<'text Money 129K'

# Random play gives up on a screen that nothing leads away from, and lists what it shows.
stuck=$("${drive[@]}" --overlay "$assets/../tests/assets" --scene DeadEnd <<<'monkey 300' 2>&1)
status=$?
if [[ $status != 1 || $stuck != *"-:1: input "*" of 300: nothing could be used for 6"*" s. What shows:"*"Dialog/Take"* ]]; then
    echo "FAILED: random play on a dead end; got $status and: $stuck"
    failures=1
fi

# The same seed, clock and script give the same game.
play_twice=("${drive[@]}" --seed 5 --clock 2026-02-01T08:00)
script=$'until MainView\nprogress 12 6\nmonkey 150\nstate'
first=$("${play_twice[@]}" <<<"$script" 2>&1)
second=$("${play_twice[@]}" <<<"$script" 2>&1)
if [[ $first != '{"'*'GameModel'* || $first != "$second" ]]; then
    echo "FAILED: the same script played twice gave two games, or none"
    diff <(tr , "\n" <<<"$first") <(tr , "\n" <<<"$second")
    failures=1
fi

# Under a limit on the size of files (20 KB, less than a save), the game plays on, says once that it cannot save, and
# leaves the save it had as it was.
limited=("$build/fendrake-drive" --assets "$assets" --data-dir "$scratch/limited" --verbose -)
"${limited[@]}" <<<$'until MainView\nwait 6' >/dev/null 2>&1
saved_game() {
    python3 -c 'import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute("select value from preferences where key = ?", ("GameData",)).fetchone())' "$scratch/limited/preferences.db"
}
before=$(saved_game)
log=$( (ulimit -f 20 && exec "${limited[@]}" <<<$'tolerate "Cannot save"\nuntil MainView\nautoplay 60\nstate') 2>&1)
status=$?
said=$(grep -c 'Cannot save' <<<"$log")
if [[ $status != 0 || $said != 1 || $log != *'"GameModel"'* || -z $before || $(saved_game) != "$before" ]]; then
    echo "FAILED: a minute's play under a limit on the size of files gave status $status, said $said times that it"
    echo "  cannot save, and ended with: $(tail -n 2 <<<"$log")"
    failures=1
fi

exit $failures
