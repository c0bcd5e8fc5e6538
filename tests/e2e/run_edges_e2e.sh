#!/usr/bin/env bash
# End-to-end test of the program at the edges a hostile machine gives it: a pipe named as
# the game, a profile that is a pipe or a folder, and SIGTERM or SIGHUP in each state the
# program can wait in (a message box, the file dialog, the colour chooser, the About box,
# the banner's box). Nothing may hang, crash or write where it must not. The program runs
# on a private Xvfb with no window manager and is typed at with xdotool. Killed outright over
# its dialogs, it leaves no file behind in its configuration and temporary folders.
#
# Usage: run_edges_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is not installed.
# Screenshots and the program's output stay in SCRATCH_DIR for a look after a failure.
set -euo pipefail

usage="usage: run_edges_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}

name=e2e_edges
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools

[[ -x $bin ]] || fatal "no program at $bin"
[[ -x $probe ]] || fatal "no pixel probe at $probe"

e2e_start_display
config=$private/config
profile=$config/morlisk.INI
mkdir -m 700 "$config"

# Sends signal $1 and waits up to 5 s for the program to end; sets status and took (ms).
stop_with() {
    local started deadline=$((SECONDS + 5))
    started=$(date +%s%N)
    kill -s "$1" "$app_pid"
    while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.05
    done
    took=$((($(date +%s%N) - started) / 1000000))
    kill -0 "$app_pid" 2>/dev/null && return 1
    status=0
    wait "$app_pid" || status=$?
    app_pid=
}

# --- a pipe named on the command line -------------------------------------------------------
mkfifo "$private/pipe.blq"
e2e_launch "$bin" pipe.blq
box=$(wait_for_window '^Morlisk$') ||
    fatal "a pipe named as the game showed no window within 15 s: the program waits on it"
shot "$out/pipe-box.png" "$box" || true
read -r _ _ bw bh < <(geometry "$box")
board_shown=no
! board "$out/pipe-box.png" || board_shown=yes
check "a pipe named as the game brings a message box ($bw x $bh), not the board (board: $board_shown)" \
    same "$board_shown" no
stop_with TERM || fatal "the program still runs 5 s after SIGTERM over its message box"
check "SIGTERM over the box ends the program with exit code 0 (got $status, in $took ms)" same "$status" 0
check "the pipe is still a pipe" test -p "$private/pipe.blq"

# --- the profile is a pipe, then a folder ---------------------------------------------------------
mkfifo "$profile"
e2e_start_program "$bin"
check "with a pipe as its profile the game starts with the first deal (got $(layout before))" \
    same "$(layout before)" "2122/1222/1111/111_"
menu_exit || fatal "the program still runs after File > Exit with a pipe as its profile"
check "File > Exit ends it with exit code 0 (got $status)" same "$status" 0
check "the profile is still a pipe" test -p "$profile"
rm "$profile"

mkdir "$profile"
echo kept >"$profile/inside"
e2e_start_program "$bin"
check "with a folder as its profile the game starts with the first deal (got $(layout before))" \
    same "$(layout before)" "2122/1222/1111/111_"
stop_with TERM || fatal "the program still runs 5 s after SIGTERM with a folder as its profile"
check "SIGTERM ends it with exit code 0, no crash (got $status, in $took ms)" same "$status" 0
check "the folder is as it was (holds: $(ls -A "$profile" | paste -sd ' '))" \
    same "$(ls -A "$profile"):$(cat "$profile/inside")" "inside:kept"
rm -r "$profile"

# --- SIGTERM and SIGHUP in every state the program waits in ------------------------------------
# KEYS open the state; its window is the visible one titled TITLE other than the main window.
states=(
    "TERM|ctrl+o|^Open$|the Load Game dialog"
    "HUP|alt+v e|^Select Color$|the colour chooser"
    "TERM|alt+h a|^About Morlisk$|the About box"
    "HUP|alt+v d|^Morlisk$|the Demo Mode box"
)
for state in "${states[@]}"; do
    IFS='|' read -r signal typed title what <<<"$state"
    e2e_start_program "$bin"
    read -r menu item <<<"$typed"
    if [[ -n $item ]]; then
        menu_window "$menu" "$item" "$title" >/dev/null
    else
        keys "$wid" "$typed" && other_window "$title" >/dev/null
    fi || fatal "$typed showed no window titled $title"
    stop_with "$signal" || fatal "the program still runs 5 s after SIG$signal over $what"
    check "SIG$signal over $what ends the program with exit code 0 (got $status, in $took ms)" \
        same "$status" 0
done

# --- killed outright over the dialogs ----------------------------------------------------------
e2e_start_program "$bin"
keys "$wid" ctrl+o
open_dialog=$(other_window '^Open$') || fatal "ctrl+o showed no window titled Open within 15 s"
keys "$open_dialog" Escape
wait_for_gone "$open_dialog" '^Open$' || fatal "Escape did not close the Load Game dialog within 15 s"
menu_window alt+v e '^Select Color$' >/dev/null || fatal "alt+v e showed no window titled Select Color"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
left=$(cd "$private" && find config tmp -mindepth 1 | sort | paste -sd ' ')
check "after SIGTERM, SIGHUP and SIGKILL over the dialogs, the configuration and temporary folders hold nothing (got: ${left:-nothing})" \
    same "$left" ""

finish
