#!/usr/bin/env bash
# End-to-end test of a stop in every state the game can be in: SIGTERM and SIGHUP over each
# box and dialog it can show, over each pair of them open at once, over an open menu and
# while the banner turns. Each stop must end the game by itself with exit code 0 (under the
# asan preset that is also the sanitizers' verdict), leave its recent-file list in the
# profile, and print no sanitizer report. The program runs on a private Xvfb with no window
# manager and is typed at with xdotool.
#
# Usage: run_stop_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is not installed.
# Screenshots and the program's output stay in SCRATCH_DIR for a look after a failure.
set -euo pipefail

usage="usage: run_stop_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}

name=e2e_stop
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools

[[ -x $bin ]] || fatal "no program at $bin"
[[ -x $probe ]] || fatal "no pixel probe at $probe"

e2e_start_display
games=$(cd "$private" && pwd -P)/games
mkdir "$games"
mkdir -m 700 "$private/config"
profile=$private/config/morlisk.INI

le32 14 7 10 12 2 11 13 9 3 4 0 1 8 6 5 15 >"$games/start.blq"
le32 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 >"$games/nohole.blq"
le32 0 1 2 3 4 5 6 7 8 9 10 11 12 13 15 14 >"$games/almost.blq" # one move from solved
printf 'short' >"$games/short.blq"
cp "$games/start.blq" "$games/readonly.blq"
chmod 444 "$games/readonly.blq" # no write permission bit: not written even by root

# The profile's first recent file, or "-".
first_recent() {
    local value
    value=$(awk '/^\[/ { inside = ($0 == "[Recent File List]"); next }
                 inside && index($0, "File1=") == 1 { print substr($0, 7); exit }' "$profile" 2>/dev/null)
    echo "${value:--}"
}

# A visible window named by regular expression $1 other than the main window and window $2,
# waited for up to $3 s (15).
another_window() {
    local id deadline=$((SECONDS + ${3:-15}))
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            [[ $id == "$wid" || $id == "$2" ]] || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Types $2 into file dialog $1 and presses Return until a window named by regular expression
# $3 other than the main window and the dialog shows, for at most 15 s: the first Return may
# only close the name completion's list, and a window the dialog has below its own box gets no
# key.
type_into() {
    local dialog=$1 text=$2 title=$3 id deadline=$((SECONDS + 15))
    xdotool windowfocus --sync "$dialog" || return 1
    xdotool type --delay 10 "$text"
    while ((SECONDS < deadline)); do
        keys "$dialog" Return 2>/dev/null || true
        id=$(another_window "$title" "$dialog" 1) && { echo "$id"; return 0; }
    done
    return 1
}

# Each state: how it is reached (a function below), the game the program starts with, the
# first recent file the profile must then list ("-" for none), and what it is.
states=(
    "bad_board_box|nohole.blq|nohole.blq|the first error box of a board without a hole"
    "bad_board_second_box|nohole.blq|nohole.blq|the second error box of a board without a hole"
    "congratulation_box|almost.blq|almost.blq|the congratulation box, the banner turning"
    "demo_box|start.blq|start.blq|the Demo Mode box, the banner turning"
    "about_box|start.blq|start.blq|the About box"
    "colour_dialog|start.blq|start.blq|the colour dialog"
    "open_dialog|start.blq|start.blq|the Load Game dialog"
    "open_not_found|start.blq|start.blq|the Load Game dialog and its file-not-found box"
    "load_error_box|start.blq|start.blq|the error box of a game that cannot be loaded"
    "save_as_dialog|start.blq|start.blq|the Save As dialog"
    "save_as_replace|start.blq|start.blq|the Save As dialog and its replace? box"
    "save_as_no_folder|start.blq|start.blq|the Save As dialog and its missing-folder box"
    "save_error_box|start.blq|start.blq|the error box of a game that cannot be saved"
    "open_menu|start.blq|start.blq|an open menu"
    "start_error_box|short.blq|-|the error box of a game named on the command line, before the main loop"
)

bad_board_box() {
    click 1 1
    other_window '^Morlisk$' >/dev/null
}
bad_board_second_box() {
    click 1 1
    local box
    box=$(other_window '^Morlisk$') || return 1
    keys "$box" Return
    another_window '^Morlisk$' "$box" >/dev/null
}
congratulation_box() {
    click 4 4
    other_window '^Morlisk$' >/dev/null
}
demo_box() { menu_window alt+v d '^Morlisk$' >/dev/null; }
about_box() { menu_window alt+h a '^About Morlisk$' >/dev/null; }
colour_dialog() { menu_window alt+v e '^Select Color$' >/dev/null; }
open_dialog() { keys "$wid" ctrl+o && other_window '^Open$' >/dev/null; }
open_not_found() {
    local dialog
    keys "$wid" ctrl+o && dialog=$(other_window '^Open$') || return 1
    type_into "$dialog" "$games/none.blq" '^Open$' >/dev/null
}
load_error_box() {
    local dialog
    keys "$wid" ctrl+o && dialog=$(other_window '^Open$') || return 1
    type_into "$dialog" "$games/short.blq" '^Morlisk$' >/dev/null
}
save_as_dialog() { menu_window alt+f a '^Save As$' >/dev/null; }
save_as_replace() {
    local dialog
    dialog=$(menu_window alt+f a '^Save As$') || return 1
    type_into "$dialog" "$games/readonly.blq" '^Save As$' >/dev/null
}
save_as_no_folder() {
    local dialog
    dialog=$(menu_window alt+f a '^Save As$') || return 1
    type_into "$dialog" "$games/none/game.blq" '^Save As$' >/dev/null
}
save_error_box() {
    local dialog box
    dialog=$(menu_window alt+f a '^Save As$') || return 1
    box=$(type_into "$dialog" "$games/readonly.blq" '^Save As$') || return 1
    keys "$box" y # replace it
    other_window '^Morlisk$' >/dev/null
}
open_menu() {
    local deadline=$((SECONDS + 5))
    keys "$wid" alt+f || return 1
    until [[ -n $(other_visible_windows) ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for state in "${states[@]}"; do
    IFS='|' read -r reach game recent what <<<"$state"
    [[ $recent == - ]] || recent=$games/$recent
    for signal in TERM HUP; do
        rm -f "$profile"
        # Away from the board: a click's move to where the pointer is already would wait for
        # a motion that never comes.
        xdotool mousemove 1000 700
        log_start=$(($(stat -c %s "$out/app.log" 2>/dev/null || echo 0) + 1))
        if [[ $reach == start_error_box ]]; then
            e2e_launch "$bin" "games/$game"
            wait_for_window '^Morlisk$' >/dev/null || fatal "$game showed no box within 15 s"
        else
            e2e_start_program "$bin" "games/$game"
            "$reach" || fatal "could not bring $what"
        fi
        kill -s "$signal" "$app_pid"
        wait_for_exit || fatal "the program still runs 15 s after SIG$signal over $what"
        reports=$(tail -c "+$log_start" "$out/app.log" | grep -c -E 'Sanitizer|runtime error|double free' || true)
        check "SIG$signal over $what: exit code 0 (got $status), the profile lists $(basename -- "$recent") first (got $(basename -- "$(first_recent)")), no sanitizer report (got $reports)" \
            same "$status $(first_recent) $reports" "0 $recent 0"
    done
done

finish
