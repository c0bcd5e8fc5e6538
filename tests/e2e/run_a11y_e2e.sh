#!/usr/bin/env bash
# End-to-end test of the board read aloud: the built game on a private Xvfb, with a private
# session bus and accessibility bus, read and pressed through AT-SPI as a screen reader does
# (atspi_board.py), and judged by what AT-SPI says and on screenshots.
#
# Usage: run_a11y_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE CLOSE_TOOL
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick's import, dbus-run-session, the AT-SPI bus
# launcher or Python's AT-SPI bindings are not installed.
# Screenshots, the program's output and what AT-SPI said stay in SCRATCH_DIR.
set -euo pipefail

usage="usage: run_a11y_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE CLOSE_TOOL"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}
close_tool=${4-}

name=e2e_a11y
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
e2e_require_tools

# Debian's own Python, which the bindings are installed for, whatever else is first on PATH.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
atspi() { "$python" "$here/atspi_board.py" "$@"; }
command -v dbus-run-session >/dev/null 2>&1 || { echo "$name: skipped: dbus-run-session is not installed"; exit 77; }
[[ -x $bus_launcher ]] || { echo "$name: skipped: $bus_launcher is not installed"; exit 77; }
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "$name: skipped: Python's AT-SPI bindings are not installed"; exit 77; }

# A session bus of the test's own, never the desktop's of whoever runs it.
if [[ -z ${MORLISK_E2E_OWN_BUS-} ]]; then
    MORLISK_E2E_OWN_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

e2e_check_arguments
e2e_start_display

launcher_pid=
watch_pid=
registry_pid=
a11y_cleanup() {
    local pid
    [[ -z $registry_pid ]] || kill -CONT "$registry_pid" 2>/dev/null || true
    for pid in $watch_pid $launcher_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    cleanup
}
trap a11y_cleanup EXIT

# The accessibility bus, on this display, before anything asks for it.
"$bus_launcher" --launch-immediately >"$out/bus.log" 2>&1 &
launcher_pid=$!
# Listening before the program starts, so that it knows from its first moment that someone does.
"$python" "$here/atspi_board.py" watch "$out/watch.log" >"$out/watch.out" 2>&1 &
watch_pid=$!
wait_for_helper_line "$watch_pid" listening "$out/watch.out" "the AT-SPI listener"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# Under AddressSanitizer, a leak's stack is taken the fast way by default, and it stops inside
# Qt's libraries, which keep no frame pointers. The bridge's copy of a key event is only known
# for what it is (see tests/lsan-suppressions.txt) from its whole stack, read from the unwind
# tables; this program's run is short enough for the slower way.
[[ -z ${ASAN_OPTIONS-} ]] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
e2e_start_program "$bin"

# "read" into $out/$1.a11y, and its facts by tag: role, name, description, extents, actions
# and showing of each square ("before:11").
declare -A a11y_role a11y_name a11y_description a11y_box a11y_actions a11y_shown
board_line=
read_a11y() {
    local tag=$1 kind index role label description box actions shown
    atspi read >"$out/$tag.a11y" 2>"$out/$tag.a11y.err" ||
        fatal "AT-SPI could not read the board: $(cat "$out/$tag.a11y.err")"
    while IFS=$'\t' read -r kind index role label description box actions shown; do
        if [[ $kind == board ]]; then # role, name, description and children
            board_line="$index|$role|$label|$description"
            continue
        fi
        a11y_role[$tag:$index]=$role
        a11y_name[$tag:$index]=$label
        a11y_description[$tag:$index]=$description
        a11y_box[$tag:$index]=$box
        a11y_actions[$tag:$index]=$actions
        # shellcheck disable=SC2034 # read through every_square's name reference
        a11y_shown[$tag:$index]=$shown
    done <"$out/$tag.a11y"
}
# The sixteen names of tag $1, "|" between them.
names() {
    local i list=
    for i in $(seq 0 15); do list+="${a11y_name[$1:$i]-?}|"; done
    echo "${list%|}"
}
# every_square TAG VALUE ARRAY: true when all sixteen squares of TAG have VALUE in ARRAY.
every_square() {
    local -n values=$3
    local i
    for i in $(seq 0 15); do [[ ${values[$1:$i]-} == "$2" ]] || return 1; done
}

# The process of the AT-SPI registry started for this test's session bus, not a desktop's.
our_registry() {
    local pid
    for pid in $(pgrep -x at-spi2-registr); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
            grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" && { echo "$pid"; return 0; }
    done
    return 1
}

# --- the first deal, as AT-SPI reads it -------------------------------------------------------
read_a11y before
how_to="Press a tile next to the hole to slide it into the hole."
check "one element named Board, a panel of sixteen, says how to play (got $board_line)" \
    same "$board_line" "panel|Board|$how_to|16"
first_names="Tile 15|Tile 8|Tile 11|Tile 13|Tile 3|Tile 12|Tile 14|Tile 10|Tile 4|Tile 5|Tile 1|Tile 2|Tile 9|Tile 7|Tile 6|Hole"
check "the sixteen squares in board order are named as painted (got $(names before))" \
    same "$(names before)" "$first_names"
places=
for i in $(seq 0 15); do
    [[ ${a11y_description[before:$i]} == "Row $((i / 4 + 1)), column $((i % 4 + 1))" ]] || places+=" $i"
done
check "each square's description is its row and column (wrong:${places:- none})" same "$places" ""
check "the hole is a label without actions, the tiles are push buttons that press (hole: ${a11y_role[before:15]} ${a11y_actions[before:15]}, first tile: ${a11y_role[before:0]} ${a11y_actions[before:0]})" \
    same "${a11y_role[before:15]} ${a11y_actions[before:15]} ${a11y_role[before:0]} ${a11y_actions[before:0]}" \
    "label - push button Press"

# Each square's extents on the screen hold the centre the screenshot shows it at, and that
# centre is the middle of them within a pixel.
misplaced=
for i in $(seq 0 15); do
    read -r bx by bw bh <<<"${a11y_box[before:$i]}"
    read -r cx cy <<<"${centre[$((i / 4 + 1)):$((i % 4 + 1))]}"
    ((cx += X, cy += Y))
    dx=$((2 * bx + bw - 2 * cx))
    dy=$((2 * by + bh - 2 * cy))
    ((bw > 0 && bh > 0 && dx * dx <= 4 && dy * dy <= 4)) || misplaced+=" $i"
done
check "each square lies where the screenshot shows it (misplaced:${misplaced:- none})" same "$misplaced" ""

# --- the menus' items, as AT-SPI reads them ---------------------------------------------------
# Each by its name alone: the shortcut, or else the mnemonic, is its key binding; no tab and
# key in the name.
items=$(atspi menus 2>"$out/menus.err" | awk -F '\t' '$1 == "item" { print $2 "=" $3 }' |
    paste -sd '|') || true
check "the menus' items are named without their shortcuts, which are their key bindings (got: $items)" \
    same "$items" "$(printf '%s' "File=Alt+F|New Game=Ctrl+N|Load Game...=Ctrl+O|" \
        "Save Game=Ctrl+S|Save Game As...=Alt+A|Exit=Alt+x|View=Alt+V|Demo Mode=Alt+D|" \
        "Set Color=Alt+e|Help=Alt+H|About...=Alt+A")"

# --- a press through AT-SPI slides the tile above the hole ------------------------------------
atspi press 11 2>"$out/press.err" || fatal "AT-SPI could not press square 11: $(cat "$out/press.err")"
wait_for_change "$(picture "$out/before.png")" "$out/after.png" ||
    fatal "pressing square 11 through AT-SPI changed nothing on the screen within 15 s"
take_board after "after the press"
moved=$(changed_squares before after)
check "on the screen, the pressed tile slid into the hole and nothing else changed (changed: $moved)" \
    same "$moved ${state[after:3:4]} ${md5[after:4:4]}" "3:4 4:4 blank ${md5[before:3:4]}"
read_a11y after
expected_names="Tile 15|Tile 8|Tile 11|Tile 13|Tile 3|Tile 12|Tile 14|Tile 10|Tile 4|Tile 5|Tile 1|Hole|Tile 9|Tile 7|Tile 6|Tile 2"
check "AT-SPI reads the two squares swapped (got $(names after))" same "$(names after)" "$expected_names"
# The listener heard both names change.
heard() { grep -qxF "$1" "$out/watch.log" 2>/dev/null; }
deadline=$((SECONDS + 15))
until heard "name Board 11 Hole" && heard "name Board 15 Tile 2"; do
    ((SECONDS < deadline)) || break
    sleep 0.1
done
check "an AT-SPI listener heard square 11 become the hole and square 15 Tile 2" \
    holds "$(heard "name Board 11 Hole" && heard "name Board 15 Tile 2" && echo 1 || echo 0)"

# --- a press of a tile away from the hole changes nothing --------------------------------------
# The program takes presses in the order they come: once the answer to a press of square 10,
# beside the hole, is seen, the press of square 0 before it has had its own answer too.
heard_lines=$(wc -l <"$out/watch.log")
atspi press 0 2>"$out/press0.err" || fatal "AT-SPI could not press square 0: $(cat "$out/press0.err")"
atspi press 10 2>"$out/press10.err" || fatal "AT-SPI could not press square 10: $(cat "$out/press10.err")"
wait_for_change "$(picture "$out/after.png")" "$out/refused.png" ||
    fatal "pressing square 10 through AT-SPI changed nothing on the screen within 15 s"
take_board refused "after the presses"
moved=$(changed_squares refused after)
check "pressing square 0, away from the hole, leaves the window as it was: only the slide after it shows (changed: $moved)" \
    same "$moved ${state[refused:3:3]} ${md5[refused:3:4]}" "3:3 3:4 blank ${md5[after:3:3]}"
read_a11y refused
slid_names="Tile 15|Tile 8|Tile 11|Tile 13|Tile 3|Tile 12|Tile 14|Tile 10|Tile 4|Tile 5|Hole|Tile 1|Tile 9|Tile 7|Tile 6|Tile 2"
check "and AT-SPI reads the board as it was, but for that slide (got $(names refused))" \
    same "$(names refused)" "$slid_names"
names_heard() { tail -n +$((heard_lines + 1)) "$out/watch.log" | grep '^name ' | sort | paste -sd '|'; }
deadline=$((SECONDS + 15))
until [[ $(names_heard) == "name Board 10 Hole|name Board 11 Tile 1" ]]; do
    ((SECONDS < deadline)) || break
    sleep 0.1
done
check "a listener heard only the names that slide changed (got: $(names_heard))" \
    same "$(names_heard)" "name Board 10 Hole|name Board 11 Tile 1"
# Back as it was for what follows.
atspi press 11 2>"$out/press11.err" || fatal "AT-SPI could not press square 11: $(cat "$out/press11.err")"
wait_for_picture "$(picture "$out/after.png")" "$out/slid_back.png" ||
    fatal "pressing square 11 did not slide the tile back within 15 s"

# --- Demo Mode: the board says it shows the banner -------------------------------------------
box=$(menu_window alt+v d '^Morlisk$') || fatal "Demo Mode (alt+v d) showed no box in five attempts"
read_a11y banner
check "with the banner up the board says so (got $board_line)" \
    same "$board_line" "panel|Board|Showing the banner. Close the box to go on.|16"
check "with the banner up no square is showing, nor offers a press" \
    holds "$(every_square banner hidden a11y_shown && every_square banner - a11y_actions && echo 1 || echo 0)"
keys "$box" Return
check "Return closes the box" wait_for_gone "$box" '^Morlisk$'
check "after the box the board is back on the screen as it was" wait_for_picture "$(picture "$out/after.png")" "$out/back.png"
read_a11y back
check "after the box the board says how to play again, all squares showing (got $board_line)" \
    holds "$([[ $board_line == "panel|Board|$how_to|16" ]] && every_square back shown a11y_shown && echo 1 || echo 0)"
hidden=$(grep -c '^showing Board [0-9]* 0$' "$out/watch.log" || true)
shown=$(grep -c '^showing Board [0-9]* 1$' "$out/watch.log" || true)
# Sixteen of each for every showing of the banner (a menu opened again may have shown it twice).
check "the listener heard the sixteen squares hide and show again (hide $hidden, show $shown)" \
    holds "hidden == shown && hidden > 0 && hidden % 16 == 0"

# --- closing the window ends the program, though the registry has not answered a key yet -------
# The bridge holds each key until the AT-SPI registry answers it. The registry of this test's
# bus is stopped, so the Shift pressed just before the window is asked to close is still held.
registry_pid=$(our_registry) || fatal "no AT-SPI registry runs on this test's session bus"
kill -STOP "$registry_pid"
keys "$wid" shift || fatal "could not press Shift"
"$close_tool" "$wid" || fatal "could not ask the window to close"
wait_for_exit || fatal "the program still runs 15 s after its window was asked to close"
check "closing the window ends the program with exit code 0, a key still unanswered (got $status)" same "$status" 0

finish
