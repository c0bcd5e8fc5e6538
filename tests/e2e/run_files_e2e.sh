#!/usr/bin/env bash
# End-to-end test of saved games and the profile: a save through the real Save As dialog, a
# game named on the command line, a missing one, and the recent-file list the program leaves
# in its profile when it ends by File > Exit, by its window closing or by SIGTERM; after Save
# As and the colour chooser, the profile is all it leaves in its configuration folder, and
# it leaves nothing in its temporary folder. The
# program runs on a private Xvfb with no window manager, is typed at with xdotool and is
# judged on screenshots, the bytes of the files and the profile's text.
#
# Usage: run_files_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE CLOSE_TOOL
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is not installed.
# Screenshots and the program's output stay in SCRATCH_DIR for a look after a failure.
set -euo pipefail

usage="usage: run_files_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE CLOSE_TOOL"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}
close_tool=${4-}

name=e2e_files
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools

e2e_check_arguments

e2e_start_display

# The program names files by their absolute path from its working folder, the private one;
# pwd -P gives that path as getcwd does, symbolic links resolved.
games=$(cd "$private" && pwd -P)/games
mkdir "$games"
profile=$private/config/morlisk.INI

le32 14 7 10 12 2 11 13 9 3 4 0 1 8 6 5 15 >"$out/first-deal.blq"
le32 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 >"$games/solved.blq"
cp "$games/solved.blq" "$games/old.blq"
numbers() { od -An -v -tdI -w64 "$1" | tr -s ' ' | sed 's/^ //'; }

# A list left by an earlier run, and a section of someone else's that must come through
# every rewrite as it was.
other=$'[Other]\nKey=Value with  spaces\n; a comment\nEmpty='
mkdir -m 700 "$private/config"
printf '[Recent File List]\nFile1=%s\n%s\n' "$games/old.blq" "$other" >"$profile"

# The profile's recent-file list, File1 to File4, one word each ("-" for none).
recent() {
    local i value list=
    for i in 1 2 3 4; do
        value=$(awk -v key="File$i" '
            /^\[/ { inside = ($0 == "[Recent File List]"); next }
            inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
        ' "$profile" 2>/dev/null)
        list+=" ${value:--}"
    done
    echo "${list# }"
}
section() { awk -v head="[$1]" '/^\[/ { inside = ($0 == head) } inside' "$profile" 2>/dev/null; }

# --- saving through the Save As dialog --------------------------------------------------------
e2e_start_program "$bin"
first_deal=$(layout before)
[[ $first_deal == "2122/1222/1111/111_" ]] || fatal "the first deal is not on the board (got $first_deal)"
# What each tile looks like, from where the first deal puts it (a tile's pixels do not
# depend on its square): tile[N] for the square numbered N, 15 the hole.
deal=(14 7 10 12 2 11 13 9 3 4 0 1 8 6 5 15)
declare -A tile
for i in "${!deal[@]}"; do tile[${deal[i]}]=${md5[before:$((i / 4 + 1)):$((i % 4 + 1))]}; done

keys "$wid" ctrl+s
dialog=$(wait_for_window '^Save As$') ||
    fatal "Ctrl+S showed no window titled Save As within 15 s"
check "Ctrl+S on a new game opens Save As as a window of its own" holds "dialog != wid"
# Typed over the proposed name without selecting it first: the name field must have the
# keyboard with all of its text selected.
xdotool windowfocus --sync "$dialog" || fatal "could not give the Save As dialog the keyboard"
xdotool type --delay 10 "$games/first"
shot "$out/save-as.png" "$dialog" || true
return_until_gone "$dialog" '^Save As$'
check "Return in the name field saves and closes the dialog" wait_for_gone "$dialog" '^Save As$'
saved=$games/first.blq
# The game writes the file once the dialog has gone: wait for it rather than look at once.
wait_for_same_file "$saved" "$out/first-deal.blq" || true
check "the file is saved as $saved, the extension added: the first deal's 64 bytes (got: $(numbers "$saved" 2>&1))" \
    cmp -s "$saved" "$out/first-deal.blq"
# Nothing of the dialog stays on screen, its name completion's list neither: the next click
# on the board is a move.
left=$(other_visible_windows)
check "once Save As has closed, the main window is the only one on screen (others: ${left:-none})" \
    same "$left" ""
click 3 4
wait_for_change "$(picture "$out/before.png")" "$out/after-save.png" ||
    fail "the first click on the board after Save As moved no tile within 15 s"

# The colour chooser too remembers things of its own (its custom colours).
chooser=$(menu_window alt+v e '^Select Color$') ||
    fatal "View > Set Color (alt+v e) showed no window titled Select Color in five attempts"
keys "$chooser" Escape
check "Escape closes the colour chooser" wait_for_gone "$chooser" '^Select Color$'

menu_exit || fatal "the program still runs after File > Exit (alt+f x)"
check "File > Exit ends the program with exit code 0 (got $status)" same "$status" 0
check "the profile's recent files are the saved game, then the earlier one (got $(recent))" \
    same "$(recent)" "$saved $games/old.blq - -"
check "the profile's [Other] section is kept as it was (got: $(section Other | paste -sd '|'))" \
    same "$(section Other)" "$other"
left_in_config=$(cd "$private/config" && find . -mindepth 1 | sort | paste -sd ' ')
check "after Save As and the colour chooser the configuration folder holds the profile alone (got: $left_in_config)" \
    same "$left_in_config" "./morlisk.INI"
left_in_tmp=$(cd "$private/tmp" && find . -mindepth 1 | sort | paste -sd ' ')
check "the program leaves nothing in its temporary folder (got: ${left_in_tmp:-nothing})" \
    same "$left_in_tmp" ""

# --- a game named on the command line -------------------------------------------------------------
e2e_start_program "$bin" games/solved.blq
mv "$out/before.png" "$out/solved.png"
mv "$out/before.png.board" "$out/solved.png.board"
read_board solved
misplaced=0
for i in "${!deal[@]}"; do
    [[ ${md5[solved:$((i / 4 + 1)):$((i % 4 + 1))]} == "${tile[$i]}" ]] || misplaced=$((misplaced + 1))
done
check "games/solved.blq on the command line shows the solved board (digits per square $(layout solved), $misplaced squares not the tile they should be)" \
    same "$(layout solved) $misplaced" "1111/1111/1222/222_ 0"
"$close_tool" "$wid" || fatal "could not ask the window to close"
wait_for_exit || fatal "the program still runs 15 s after its window was asked to close"
check "closing the window ends the program with exit code 0 (got $status)" same "$status" 0
check "the loaded game heads the recent files by its full path (got $(recent))" \
    same "$(recent)" "$games/solved.blq $saved $games/old.blq -"

# --- a saved game typed into Load Game ---------------------------------------------------------
# Its whole path typed and Return: the name completion lists the file on the way, and nothing
# of it, nor of the dialog, may stay on screen over the board once the game is loaded.
e2e_start_program "$bin"
keys "$wid" ctrl+o
dialog=$(other_window '^Open$') || fatal "Ctrl+O showed no window titled Open within 15 s"
xdotool windowfocus --sync "$dialog" || fatal "could not give the Open dialog the keyboard"
xdotool type --delay 10 "$games/solved.blq"
return_until_gone "$dialog" '^Open$'
check "Return in the name field loads the game and closes the dialog" wait_for_gone "$dialog" '^Open$'
wait_for_change "$(picture "$out/before.png")" "$out/loaded.png" ||
    fatal "the board did not change to the loaded game within 15 s"
left=$(other_visible_windows)
check "once Open has closed, the main window is the only one on screen (others: ${left:-none})" \
    same "$left" ""
click 3 4
wait_for_change "$(picture "$out/loaded.png")" "$out/after-load.png" ||
    fail "the first click on the board after Open moved no tile within 15 s"
menu_exit || fatal "the program still runs after File > Exit (alt+f x)"

# --- a missing game on the command line -------------------------------------------------------------
e2e_launch "$bin" games/none.blq
box=$(wait_for_window '^Morlisk$') ||
    fatal "a missing game showed no window titled Morlisk within 15 s"
windows=$(xdotool search --onlyvisible --name '^Morlisk$' | paste -sd ' ')
check "the message box is the only visible window titled Morlisk (visible: $windows)" same "$windows" "$box"
read -r _ _ bw bh < <(geometry "$box")
# The box may be mapped before it has painted its text and icon.
dark=0
deadline=$((SECONDS + 15))
until ((dark >= 50 || SECONDS >= deadline)); do
    sleep 0.1
    shot "$out/missing.png" "$box" || continue
    read -r _ dark _ _ < <("$probe" ink "$out/missing.png" 0 0 "$bw" "$bh")
done
board_on_box=no
! board "$out/missing.png" || board_on_box=yes
check "the box ($bw x $bh) shows text ($dark dark pixels) and no board (board: $board_on_box)" \
    same "$((dark >= 50)) $board_on_box" "1 no"
keys "$box" Return
# Until the program ends: no window titled Morlisk but the box ever shows.
shown=
deadline=$((SECONDS + 15))
while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do
    for id in $(xdotool search --onlyvisible --name '^Morlisk$' 2>/dev/null); do
        [[ $id == "$box" || " $shown " == *" $id "* ]] || shown+=" $id"
    done
    sleep 0.1
done
check "no main window showed after the box (windows:${shown:- none})" same "$shown" ""
wait_for_exit || fatal "the program still runs 15 s after Return in the message box"
check "after Return in the box the program ends by itself with exit code 0 (got $status)" same "$status" 0

# --- SIGTERM ---------------------------------------------------------------------------------------
e2e_start_program "$bin" "$saved"
check "the saved game loads as the first deal it was (digits per square $(layout before))" \
    same "$(layout before)" "$first_deal"
kill -TERM "$app_pid"
wait_for_exit || fatal "the program still runs 15 s after SIGTERM"
check "SIGTERM ends the program with exit code 0 (got $status)" same "$status" 0
check "after SIGTERM the profile lists the game just loaded first (got $(recent))" \
    same "$(recent)" "$saved $games/solved.blq $games/old.blq -"
left_in_tmp=$(cd "$private/tmp" && find . -mindepth 1 | sort | paste -sd ' ')
check "however each run ended, nothing is left in the temporary folder (got: ${left_in_tmp:-nothing})" \
    same "$left_in_tmp" ""

finish
