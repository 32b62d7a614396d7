#!/usr/bin/env bash
# The game as installed by `cmake --install` and by its Debian package: its desktop files are valid, and it starts from
# any folder without a display or a sound device, and quits in good order on a signal.
# Usage: installed.sh BUILD_FOLDER [install|package]   (package, the default, checks both)
set -u
build=$1 how=${2:-package}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
failures=0

fail() {
    echo "FAILED: $*"
    failures=1
}

# Runs the game until it has reported its launch, then asks it to quit. It must have stored its first values by then.
start_and_quit() {
    rm -rf "$XDG_DATA_HOME"
    (cd / && exec "$1") 2>"$scratch/log" &
    local game=$! tries preferences=$XDG_DATA_HOME/fendrake/preferences.db
    for ((tries = 0; tries < 2400; ++tries)); do
        grep -qs 'GameLaunch' "$XDG_DATA_HOME/fendrake/analytics.jsonl" || ! kill -0 $game 2>/dev/null && break
        sleep 0.05
    done
    kill -TERM $game 2>/dev/null
    if ! wait $game ||
        [[ $(sqlite3 "$preferences" "select count(*) from preferences where key = 'InstallationID'") != 1 ]]; then
        fail "$1"
        cat "$scratch/log"
    fi
}

# check_tree PREFIX: the desktop entry, the metadata and the icons, then a run from the root folder.
check_tree() {
    local prefix=$1 id=org.fendrake.Fendrake size
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry under $prefix"
    appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >"$scratch/appstream" ||
        fail "the metadata under $prefix: $(cat "$scratch/appstream")"
    for size in 48x48 64x64 128x128 256x256; do
        [[ $(file --brief "$prefix/share/icons/hicolor/$size/apps/$id.png") == *"${size/x/ x }"* ]] ||
            fail "the $size icon under $prefix"
    done
    [[ -f $prefix/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "the scalable icon under $prefix"
    start_and_quit "$prefix/bin/fendrake"
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null || fail "cmake --install"
check_tree "$scratch/installed"

[[ $how == package ]] || exit $failures
(cd "$build" && cpack -B "$scratch/package" >"$scratch/cpack" 2>&1) || fail "cpack: $(cat "$scratch/cpack")"
package=("$scratch"/package/fendrake_*.deb)
dpkg-deb --extract "${package[0]}" "$scratch/unpacked" || fail "unpacking ${package[0]}"
check_tree "$scratch/unpacked/usr"

exit $failures
