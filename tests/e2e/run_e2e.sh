#!/usr/bin/env bash
# End-to-end test: starts the built game on a private Xvfb with no window manager, clicks
# squares with xdotool and judges the result on screenshots of the real window.
#
# Usage: run_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE CLOSE_TOOL
#   PIXEL_PROBE  e2e_pixel_probe, which reads the board off a screenshot
#   CLOSE_TOOL   e2e_wm_close, which sends the window WM_DELETE_WINDOW as a window manager
#                would; xdotool can only destroy a window, which no user does
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is not installed.
# Screenshots and the program's output stay in SCRATCH_DIR for a look after a failure.
set -euo pipefail

usage="usage: run_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE CLOSE_TOOL"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}
close_tool=${4-}

name=e2e
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools

e2e_check_arguments

e2e_start_display
e2e_start_program "$bin"
windows=$(xdotool search --onlyvisible --name '^Morlisk$' | wc -l)
check "exactly one visible window titled Morlisk (found $windows)" same "$windows" 1

# --- the first deal ------------------------------------------------------------------------
check "the screenshot is the whole window (image $(fact before size), window $WIDTH $HEIGHT)" \
    same "$(fact before size)" "$WIDTH $HEIGHT"
check "the board fills the window below the menu bar, inside a 2-pixel sunken frame (top $(fact before top), sides and bottom $(fact before border), $(fact before frame))" \
    same "$(fact before border) $(fact before frame) $(( $(fact before top) > 12 ))" "2 sunken 1"

# Digits per square, by row, of 15 8 11 13 / 3 12 14 10 / 4 5 1 2 / 9 7 6 and the hole.
distinct=$(printf '%s\n' "${md5[@]}" | sort -u | wc -l)
layout=$(layout before)
check "first deal: digits per square 2122/1222/1111/111_ with the hole at the bottom right (got $layout)" \
    same "$layout" "2122/1222/1111/111_"
check "first deal: all 16 squares look different (got $distinct)" same "$distinct" 16

# --- a tile next to the hole slides ----------------------------------------------------------
click 3 4
wait_for_change "$(picture "$out/before.png")" "$out/after.png" ||
    fatal "clicking the tile above the hole changed nothing within 15 s"
take_board after "after the first move"
check "the clicked square (3,4) was labelled and is now blank (${state[before:3:4]} -> ${state[after:3:4]})" \
    same "${state[before:3:4]} ${state[after:3:4]}" "label blank"
check "the hole (4,4) now shows the tile that was clicked, pixel for pixel" \
    same "${state[after:4:4]} ${md5[after:4:4]}" "label ${md5[before:3:4]}"
moved=$(changed_squares before after)
check "only those two squares changed, (1,1) among the rest (changed: $moved)" same "$moved" "3:4 4:4"

# --- a tile away from the hole does not move --------------------------------------------------
# X events are handled in order: once a later legal move has shown, anything the click on
# (1,1) did would be on screen too, so no fixed wait is needed to see that it did nothing.
click 1 1
click 3 3
wait_for_change "$(picture "$out/after.png")" "$out/after2.png" ||
    fatal "clicking the tile left of the hole changed nothing within 15 s"
take_board after2 "after the second move"
moved=$(changed_squares after after2)
check "a click on (1,1), away from the hole, did nothing; the next move slid (3,3) into the hole and changed nothing else (changed: $moved)" \
    same "$moved ${state[after2:3:3]} ${md5[after2:3:4]}" "3:3 3:4 blank ${md5[after:3:3]}"

# --- an arrow key slides the tile beside the hole its way ------------------------------------
keys "$wid" Down
wait_for_change "$(picture "$out/after2.png")" "$out/after3.png" ||
    fatal "the Down arrow changed nothing within 15 s"
take_board after3 "after the Down arrow"
moved=$(changed_squares after2 after3)
check "Down slid the tile above the hole, (2,3), down into it and changed nothing else (changed: $moved)" \
    same "$moved ${state[after3:2:3]} ${md5[after3:3:3]}" "2:3 3:3 blank ${md5[after2:2:3]}"

# --- closing the window ends the program -------------------------------------------------------
"$close_tool" "$wid" || fatal "could not ask the window to close"
wait_for_exit || fatal "the program still runs 15 s after its window was asked to close"
check "closing the window ends the program with exit code 0 (got $status)" same "$status" 0

finish
