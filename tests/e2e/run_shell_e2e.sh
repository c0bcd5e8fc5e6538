#!/usr/bin/env bash
# End-to-end test of what surrounds the board: Demo Mode and the About box from the menus'
# mnemonics, a new game from its shortcut and from F10 and the menu bar, and Exit, all typed with xdotool at the real
# window on a private Xvfb with no window manager and judged on screenshots.
#
# Usage: run_shell_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is not installed.
# Screenshots and the program's output stay in SCRATCH_DIR for a look after a failure.
set -euo pipefail

usage="usage: run_shell_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}

name=e2e_shell
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools

[[ -x $bin ]] || fatal "no program at $bin"
[[ -x $probe ]] || fatal "no pixel probe at $probe"

e2e_start_display
e2e_start_program "$bin"
first=$(picture "$out/before.png")
check "the first deal is on the board (got $(layout before))" same "$(layout before)" "2122/1222/1111/111_"

# Screenshots of window $1 into $2 until at least $3 of its pixels are dark (it has painted
# its text), for at most 15 s; prints that count.
dark_pixels() {
    local w h dark=0 deadline=$((SECONDS + 15))
    read -r _ _ w h < <(geometry "$1")
    while ((SECONDS < deadline)); do
        if shot "$2" "$1"; then
            read -r _ dark _ _ < <("$probe" ink "$2" 0 0 "$w" "$h")
            ((dark < $3)) || break
        fi
        sleep 0.1
    done
    echo "$dark"
}

# The view inside the sunken frame, in window coordinates.
border=$(fact before border)
top=$(fact before top)
view="$border $top $((WIDTH - 2 * border)) $((HEIGHT - top - border))"

# --- Demo Mode -------------------------------------------------------------------------------
box=$(menu_window alt+v d '^Morlisk$') || fatal "Demo Mode (alt+v d) showed no second window titled Morlisk in five attempts"
read -r bx by bw bh < <(geometry "$box")
check "the message box ($bw x $bh at $bx,$by) lies over the main window" \
    holds "bx >= X && by >= Y && bx + bw <= X + WIDTH && by + bh <= Y + HEIGHT && bw > 0 && bh > 0"
box_dark=$(dark_pixels "$box" "$out/demo-box.png" 20)
check "the message box shows text ($box_dark dark pixels)" at_least "$box_dark" 20

# What Demo Mode draws, minus the box over it: "WHITE DARK TOTAL MD5".
demo_ink() {
    # shellcheck disable=SC2086 # view is four numbers
    "$probe" ink "$1" $view $((bx - X)) $((by - Y)) "$bw" "$bh"
}
# Mostly white, yet with text strokes in it: the spokes, not the board nor an empty view.
spokes() {
    local white dark total
    read -r white dark total _ < <(demo_ink "$1")
    ((white * 10 >= total * 7 && dark * 200 >= total))
}
# The first spokes come with the first tick, 800 ms after the view was erased.
deadline=$((SECONDS + 15))
until shot "$out/demo1.png" && spokes "$out/demo1.png"; do
    ((SECONDS < deadline)) || fatal "Demo Mode: no white view with dark text within 15 s (last: $(demo_ink "$out/demo1.png"))"
    sleep 0.2
done
read -r white dark total demo1 < <(demo_ink "$out/demo1.png")
pass "Demo Mode: the view is mostly white with text in it ($white white and $dark dark of $total)"
deadline=$((SECONDS + 15))
while :; do
    if shot "$out/demo2.png"; then
        read -r _ _ _ demo2 < <(demo_ink "$out/demo2.png")
        [[ $demo2 == "$demo1" ]] || break
    fi
    ((SECONDS < deadline)) || fatal "Demo Mode: the spokes did not turn within 15 s"
    sleep 0.2
done
read -r white dark total _ < <(demo_ink "$out/demo2.png")
check "Demo Mode: the spokes turned and are still white with text ($white white and $dark dark of $total)" \
    spokes "$out/demo2.png"

keys "$box" Return
check "Return closes the message box" wait_for_gone "$box" '^Morlisk$'
check "after the box, the board is back pixel for pixel" wait_for_picture "$first" "$out/after-demo.png"

# --- About -----------------------------------------------------------------------------------
about=$(menu_window alt+h a '^About Morlisk$') ||
    fatal "alt+h a showed no window titled About Morlisk in five attempts"
read -r ax ay aw ah < <(geometry "$about")
dx=$(((2 * ax + aw) - (2 * X + WIDTH)))
dy=$(((2 * ay + ah) - (2 * Y + HEIGHT)))
check "the About box ($aw x $ah at $ax,$ay) is a window of its own, centred over the main one (centres $dx, $dy half-pixels apart)" \
    holds "about != wid && dx * dx <= 36 && dy * dy <= 36"
about_dark=$(dark_pixels "$about" "$out/about.png" 50)
check "the About box shows text and its icon ($about_dark dark pixels)" at_least "$about_dark" 50
keys "$about" Escape
check "Esc closes the About box" wait_for_gone "$about" '^About Morlisk$'
check "after the About box, the board is as it was" wait_for_picture "$first" "$out/after-about.png"

# --- a new game --------------------------------------------------------------------------------
keys "$wid" ctrl+n
wait_for_change "$first" "$out/new.png" || fatal "Ctrl+N changed nothing within 15 s"
take_board new "after Ctrl+N"
windows=$(xdotool search --onlyvisible --name '^Morlisk$' | paste -sd ' ')
check "Ctrl+N deals in the same window, at the same place and size (windows: $windows; $(geometry "$wid"))" \
    same "$windows $(geometry "$wid")" "$wid $X $Y $WIDTH $HEIGHT"
# Four squares at least: one slide, or an exchange of two tiles, is not a new deal.
moved=$(changed_squares before new | wc -w)
same_digits=0
[[ $(layout new) != "$(layout before)" ]] || same_digits=1
check "Ctrl+N deals anew: digits per square $(layout new), $moved squares changed" \
    holds "$same_digits == 0 && moved >= 4"
# The same fifteen tiles and a hole, pixel for pixel, only elsewhere.
tiles() { local k; for k in "${!md5[@]}"; do [[ $k == "$1":* ]] && echo "${md5[$k]}"; done | sort; }
check "the new deal shows the same tiles and a hole, rearranged" same "$(tiles new)" "$(tiles before)"

# --- F10 and the menu bar -------------------------------------------------------------------------
# F10 then Escape leaves the board as it was, with no menu over it: a move by a click after
# them changes just its two squares (X events are handled in order, so whatever the keys did
# is on screen by then). F10, Down (File drops, New Game highlighted) and Return deal again,
# from the keyboard alone.
keys "$wid" F10 Escape
for square in 1:1 1:2 1:3 1:4 2:1 2:2 2:3 2:4 3:1 3:2 3:3 3:4 4:1 4:2 4:3 4:4; do
    [[ ${state[new:$square]} == blank ]] && hole=$square
done
row=${hole%:*} col=${hole#*:}
neighbour="$((row > 1 ? row - 1 : row + 1)):$col"
click "${neighbour%:*}" "${neighbour#*:}"
wait_for_change "$(picture "$out/new.png")" "$out/after-f10.png" ||
    fatal "after F10 and Escape a click next to the hole changed nothing within 15 s"
take_board after-f10 "after F10, Escape and a move"
check "F10 then Escape left the board to the player: the next click moved just its two squares (changed: $(changed_squares new after-f10))" \
    same "$(changed_squares new after-f10 | tr ' ' '\n' | sort | paste -sd ' ')" "$(printf '%s\n' "$hole" "$neighbour" | sort | paste -sd ' ')"
newest=$(picture "$out/after-f10.png")
keys "$wid" F10 Down
shot "$out/f10-file.png" root || true # the screen, with the menu dropped over the window
keys "$wid" Return
check "F10, Down and Return deal a new game through the File menu" \
    wait_for_change "$newest" "$out/f10-new.png"

# --- Exit ----------------------------------------------------------------------------------------
menu_exit || fatal "the program still runs after File > Exit (alt+f x)"
check "File > Exit ends the program with exit code 0 (got $status)" same "$status" 0

# --- the toolkit's own options are the game's flags ------------------------------------------
# -reverse would lay the menu bar out right to left if Qt read the command line.
e2e_start_program "$bin" -reverse -nograb
check "started with -reverse -nograb, the window is as without them, pixel for pixel" \
    same "$(picture "$out/before.png")" "$first"
menu_exit || fatal "the program started with -reverse still runs after File > Exit (alt+f x)"

finish
