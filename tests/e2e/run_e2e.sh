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

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "e2e: skipped: $tool is not installed"
        exit 77
    fi
done

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "e2e: ok: $*"; }
fail() { failed=$((failed + 1)); echo "e2e: FAILED: $*"; }
summary() { echo "e2e: $passed passed, $failed failed"; }
# A failure after which nothing else can be checked.
fatal() {
    fail "$*"
    if [[ -s $out/app.log ]]; then
        echo "e2e: the program's output:"
        sed 's/^/    /' "$out/app.log"
    fi
    summary
    exit 1
}
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
same() { [[ $1 == "$2" ]]; }

[[ -x $bin ]] || fatal "no program at $bin"
[[ -x $probe ]] || fatal "no pixel probe at $probe"
[[ -n $close_tool && -x $close_tool ]] || fatal "no window-close tool (was Xlib found when configuring?)"

rm -rf "$out"
mkdir -p "$out"
private=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$private"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- X server: Xvfb picks a free display itself and writes its number to fd 3 -------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/xvfb.display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$((SECONDS + 15))
# read only succeeds on a whole line, so a half-written number is not taken.
until read -r display_number <"$out/xvfb.display" 2>/dev/null; do
    kill -0 "$xvfb_pid" 2>/dev/null || fatal "Xvfb did not start: $(cat "$out/xvfb.log")"
    ((SECONDS < deadline)) || fatal "Xvfb did not report a display within 15 s"
    sleep 0.1
done
[[ $display_number =~ ^[0-9]+$ ]] || fatal "Xvfb reported display '$display_number'"
export DISPLAY=":$display_number"
echo "e2e: Xvfb on $DISPLAY"

# --- the program ---------------------------------------------------------------------------
# Private runtime and settings folders: no Qt warnings about them, and nothing a user
# saved can change what the first deal looks like.
mkdir -m 700 "$private/runtime" "$private/config"
XDG_RUNTIME_DIR=$private/runtime XDG_CONFIG_HOME=$private/config QT_QPA_PLATFORM=xcb \
    "$bin" >"$out/app.log" 2>&1 &
app_pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morlisk$' | head -n 1) ||
    fatal "no visible window titled Morlisk within 20 s"
[[ -n $wid ]] || fatal "no visible window titled Morlisk"
windows=$(xdotool search --onlyvisible --name '^Morlisk$' | wc -l)
check "exactly one visible window titled Morlisk (found $windows)" same "$windows" 1

WIDTH=0 HEIGHT=0 X=0 Y=0
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
echo "e2e: window $wid at $X,$Y size ${WIDTH}x$HEIGHT"

shot() { import -window "$wid" "$1" 2>>"$out/import.log"; }
board() { "$probe" board "$1" >"$1.board" 2>"$1.err"; }
picture() { "$probe" hash "$1"; }

# The window may be mapped before its first paint: wait until the board can be read.
deadline=$((SECONDS + 15))
until shot "$out/before.png" && board "$out/before.png"; do
    ((SECONDS < deadline)) || fatal "no board in the window within 15 s: $(cat "$out/before.png.err" 2>/dev/null)"
    sleep 0.2
done

# Screenshots until one differs from picture $1 and the next one is the same (the repaint
# is finished); it is kept as $2.
wait_for_change() {
    local base=$1 keep=$2 previous='' current deadline=$((SECONDS + 15))
    while ((SECONDS < deadline)); do
        if ! shot "$keep.tmp.png"; then
            sleep 0.1
            continue
        fi
        current=$(picture "$keep.tmp.png")
        if [[ $current != "$base" && $current == "$previous" ]]; then
            mv "$keep.tmp.png" "$keep"
            return 0
        fi
        previous=$current
        [[ $current != "$base" ]] || previous=
        sleep 0.1
    done
    return 1
}

# Board facts by screenshot name: state, digits and md5 of each square ("after:3:4").
declare -A state digits md5 centre
read_board() {
    local tag=$1 kind row col x y s d h
    while read -r kind row col x y s d h; do
        [[ $kind == square ]] || continue
        state[$tag:$row:$col]=$s
        digits[$tag:$row:$col]=$d
        md5[$tag:$row:$col]=$h
        centre[$row:$col]="$x $y"
    done <"$out/$tag.png.board"
}
fact() { awk -v k="$2" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$out/$1.png.board"; }

click() { # click ROW COL
    local xy
    read -r -a xy <<<"${centre[$1:$2]}"
    xdotool mousemove --window "$wid" --sync "${xy[0]}" "${xy[1]}" click 1
}

# Squares of screenshot $1 that differ from screenshot $2, as "row:col" words.
changed_squares() {
    local row col list=
    for row in 1 2 3 4; do
        for col in 1 2 3 4; do
            [[ ${md5[$1:$row:$col]} == "${md5[$2:$row:$col]}" ]] || list+=" $row:$col"
        done
    done
    echo "${list# }"
}

# --- the first deal ------------------------------------------------------------------------
read_board before
check "the screenshot is the whole window (image $(fact before size), window $WIDTH $HEIGHT)" \
    same "$(fact before size)" "$WIDTH $HEIGHT"
check "the board fills the window below the menu bar, inside a 2-pixel sunken frame (top $(fact before top), sides and bottom $(fact before border), $(fact before frame))" \
    same "$(fact before border) $(fact before frame) $(( $(fact before top) > 12 ))" "2 sunken 1"

# Digits per square, by row, of 15 8 11 13 / 3 12 14 10 / 4 5 1 2 / 9 7 6 and the hole.
distinct=$(printf '%s\n' "${md5[@]}" | sort -u | wc -l)
layout=
for row in 1 2 3 4; do
    for col in 1 2 3 4; do
        case ${state[before:$row:$col]} in
            label) layout+=${digits[before:$row:$col]} ;;
            blank) layout+=_ ;;
            *) layout+='?' ;;
        esac
    done
    layout+=/
done
check "first deal: digits per square 2122/1222/1111/111_ with the hole at the bottom right (got ${layout%/})" \
    same "$layout" "2122/1222/1111/111_/"
check "first deal: all 16 squares look different (got $distinct)" same "$distinct" 16

# --- a tile next to the hole slides ----------------------------------------------------------
click 3 4
wait_for_change "$(picture "$out/before.png")" "$out/after.png" ||
    fatal "clicking the tile above the hole changed nothing within 15 s"
board "$out/after.png" || fatal "no board after the first move: $(cat "$out/after.png.err")"
read_board after
check "the clicked square (3,4) was labelled and is now blank (${state[before:3:4]} -> ${state[after:3:4]})" \
    same "${state[before:3:4]} ${state[after:3:4]}" "label blank"
check "the hole (4,4) now shows the tile that was clicked, pixel for pixel" \
    same "${state[after:4:4]} ${md5[after:4:4]}" "label ${md5[before:3:4]}"
moved=$(changed_squares before after)
check "only those two squares changed, (1,1) among the rest (changed: $moved)" same "$moved" "3:4 4:4"

# --- a tile away from the hole does not move --------------------------------------------------
click 1 1
sleep 0.3
shot "$out/refused.png"
check "a click on (1,1), away from the hole, leaves the window as it was" \
    same "$(picture "$out/refused.png")" "$(picture "$out/after.png")"
# X events are handled in order: once a later legal move has shown, anything the click on
# (1,1) did would be on screen too.
click 3 3
wait_for_change "$(picture "$out/after.png")" "$out/after2.png" ||
    fatal "clicking the tile left of the hole changed nothing within 15 s"
board "$out/after2.png" || fatal "no board after the second move: $(cat "$out/after2.png.err")"
read_board after2
moved=$(changed_squares after after2)
check "the next move slid (3,3) into the hole and changed nothing else (changed: $moved)" \
    same "$moved ${state[after2:3:3]} ${md5[after2:3:4]}" "3:3 3:4 blank ${md5[after:3:3]}"

# --- closing the window ends the program -------------------------------------------------------
"$close_tool" "$wid" || fatal "could not ask the window to close"
deadline=$((SECONDS + 15))
while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fatal "the program still runs 15 s after its window was asked to close"
status=0
wait "$app_pid" || status=$?
app_pid=
check "closing the window ends the program with exit code 0 (got $status)" same "$status" 0

if ((failed > 0)); then
    echo "e2e: screenshots and the program's output are in $out"
    [[ -s $out/app.log ]] && sed 's/^/    /' "$out/app.log"
fi
summary
((failed == 0))
