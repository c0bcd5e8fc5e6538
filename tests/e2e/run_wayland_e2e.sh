#!/usr/bin/env bash
# End-to-end test on Wayland: the built game under a private headless Weston (its desktop
# shell, drawn by pixman), on Qt's Wayland plugin. With no input device to click with, the
# board is pressed through AT-SPI on a private session bus; what the game drew is judged on
# Weston's screenshots, and the window's name for the compositor on the protocol it spoke.
# For a resize, a second Weston runs in a window of a private Xvfb, where xdotool's pointer
# clicks the window's own maximize button.
#
# Usage: run_wayland_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE
# Exits 77 (skipped) when Weston, its screenshooter, Qt's Wayland plugin, dbus-run-session,
# the AT-SPI bus launcher, Python's AT-SPI bindings, Xvfb, xdotool or ImageMagick are not
# installed.
# Screenshots and the program's and Weston's output stay in SCRATCH_DIR.
set -euo pipefail

usage="usage: run_wayland_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}

name=e2e_wayland
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
qt_wayland=$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)
atspi() { "$python" "$here/atspi_board.py" "$@"; }
skip() { echo "$name: skipped: $*"; exit 77; }
for tool in weston weston-screenshooter dbus-run-session Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[[ -n $qt_wayland ]] || skip "Qt's Wayland plugin (qt6-wayland) is not installed"
[[ -x $bus_launcher ]] || skip "$bus_launcher is not installed"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    skip "Python's AT-SPI bindings are not installed"
[[ -x $bin ]] || fatal "no program at $bin"
[[ -x $probe ]] || fatal "no pixel probe at $probe"

# A session bus of the test's own, never the desktop's of whoever runs it.
if [[ -z ${MORLISK_E2E_OWN_BUS-} ]]; then
    MORLISK_E2E_OWN_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

rm -rf "$out"
mkdir -p "$out"
private=$(mktemp -d)
weston_pids=
launcher_pid=
wayland_cleanup() {
    local pid
    for pid in $app_pid $weston_pids $xvfb_pid $launcher_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    app_pid=
    [[ -z $private ]] || rm -rf "$private"
}
trap wayland_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for folder in runtime config tmp games shots; do mkdir -m 700 "$private/$folder"; done
export XDG_RUNTIME_DIR=$private/runtime XDG_CONFIG_HOME=$private/config TMPDIR=$private/tmp
unset DISPLAY

# Weston on socket $1 with the options that follow, its output into $out/$1.log; waits for
# the socket; its process is added to weston_pids.
start_weston() {
    local socket=$1
    shift
    weston --use-pixman --width=800 --height=600 --idle-time=0 --socket="$socket" "$@" \
        >"$out/$socket.log" 2>&1 &
    local pid=$! deadline=$((SECONDS + 15))
    weston_pids+=" $pid"
    until [[ -S $XDG_RUNTIME_DIR/$socket ]]; do
        kill -0 "$pid" 2>/dev/null || fatal "Weston did not start: $(cat "$out/$socket.log")"
        ((SECONDS < deadline)) || fatal "Weston made no socket within 15 s"
        sleep 0.1
    done
}
# --debug lets its screenshooter take the screen.
export WAYLAND_DISPLAY=morlisk-e2e
start_weston "$WAYLAND_DISPLAY" --backend=headless-backend.so --debug
echo "$name: Weston on $WAYLAND_DISPLAY"
"$bus_launcher" --launch-immediately >"$out/bus.log" 2>&1 &
launcher_pid=$!

# The whole screen into $1; false when the screenshooter could not take it. With a Weston
# in a window of Xvfb ($nested_window), that window's picture.
nested_window=
screen() {
    local made
    if [[ -n $nested_window ]]; then
        import -window "$nested_window" "$1" 2>>"$out/import.log"
        return
    fi
    (cd "$private/shots" && rm -f ./*.png && weston-screenshooter >/dev/null 2>&1) || return 1
    made=$(find "$private/shots" -name '*.png' -print -quit)
    [[ -n $made ]] && mv "$made" "$1"
}
# How many pixels of screenshot $1 are pure white, and how many dark as text (or see-through,
# where a window's pixels were lost).
white() { "$probe" ink "$1" 0 0 800 600 | cut -d' ' -f1; }
dark() { "$probe" ink "$1" 0 0 800 600 | cut -d' ' -f2; }
difference() { "$probe" diff "$1" "$2"; }
# Screenshots into $2 until one differs from $1 and the next is the same (done drawing).
wait_for_new_screen() {
    local previous="" current deadline=$((SECONDS + 15))
    while ((SECONDS < deadline)); do
        if screen "$2.tmp.png"; then
            current=$("$probe" hash "$2.tmp.png")
            if [[ $current != "$("$probe" hash "$1")" && $current == "$previous" ]]; then
                mv "$2.tmp.png" "$2"
                return 0
            fi
            previous=$current
        fi
        sleep 0.2
    done
    return 1
}
# Under AddressSanitizer, leaks are not looked for here: at the end Qt's Wayland plugin leaves
# blocks of libwayland's, some allocated from plugins already unloaded, whose frames no
# suppression can name. Every other test looks for leaks of the game's own.
[[ -z ${ASAN_OPTIONS-} ]] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"

# Starts the game on Wayland, BIN [ARGS...], with its protocol written to app.log, and
# waits until AT-SPI reads its board and the screen has it; keeps that screen as $out/$1.png.
start_game() {
    local tag=$1
    shift
    screen "$out/empty-$tag.png" || fatal "Weston's screenshooter took no screenshot"
    (cd "$private" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8 LANGUAGE= exec "$bin" "$@") >>"$out/app.log" 2>&1 &
    app_pid=$!
    atspi read >"$out/$tag.a11y" 2>&1 || fatal "AT-SPI found no board: $(cat "$out/$tag.a11y")"
    wait_for_new_screen "$out/empty-$tag.png" "$out/$tag.png" ||
        fatal "the game's window did not come on the screen within 15 s"
}
stop_game() {
    kill -TERM "$app_pid"
    local deadline=$((SECONDS + 15))
    while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
    status=0
    wait "$app_pid" || status=$?
    app_pid=
}

# --- the window, and its name for the compositor ----------------------------------------------
start_game first
check "the window tells the compositor it belongs to org.example.morlisk.desktop" \
    grep -q 'set_app_id("org.example.morlisk")' "$out/app.log"

# --- a press draws its two squares ----------------------------------------------------------------
atspi press 11 || fatal "AT-SPI could not press square 11"
wait_for_new_screen "$out/first.png" "$out/pressed.png" ||
    fatal "the press of square 11 changed nothing on the screen within 15 s"
# Only the labels change: the tile's moves down into the hole, over the face it had there.
read -r x y w h n < <(difference "$out/first.png" "$out/pressed.png")
check "the press changed the labels in one column of two squares, one above the other, and nothing else (changed: $w x $h at $x,$y, $n pixels)" \
    holds "w >= 10 && w <= 100 && h > 100 && h <= 200 && n > 500"
check "the two squares kept their faces: the label moved, and nothing else is dark or see-through (dark pixels: $(dark "$out/first.png") before, $(dark "$out/pressed.png") after)" \
    same "$(dark "$out/pressed.png")" "$(dark "$out/first.png")"
stop_game
check "SIGTERM ends the game with exit code 0 (got $status)" same "$status" 0

# --- the winning press turns the banner behind the box --------------------------------------------
le32 0 1 2 3 4 5 6 7 8 9 10 11 12 13 15 14 >"$private/games/near.blq"
start_game near games/near.blq
before=$(white "$out/near.png")
atspi press 15 || fatal "AT-SPI could not press square 15"
wait_for_new_screen "$out/near.png" "$out/banner1.png" ||
    fatal "the winning press changed nothing on the screen within 15 s"
banner=$(white "$out/banner1.png")
check "the board gave way to the white of the banner (white pixels: $before before, $banner after)" \
    holds "banner > before + 80000"
check "the banner turned on its own, a tick later (screens differ)" \
    wait_for_new_screen "$out/banner1.png" "$out/banner2.png"
atspi button OK || fatal "AT-SPI could not press the box's OK"
wait_for_new_screen "$out/banner2.png" "$out/after.png" ||
    fatal "closing the box changed nothing on the screen within 15 s"
read -r _ _ _ _ n < <(difference "$out/near.png" "$out/after.png")
check "after the box the board is back, solved: the screen differs from before the press only where the tile slid ($n pixels differ)" \
    holds "n > 500 && n < 40000"
stop_game
check "SIGTERM ends the game with exit code 0 (got $status)" same "$status" 0

# --- a resize draws the board at the window's new size -------------------------------------------
# No panel, and a background of one colour: what differs from the empty screen is the window.
# Weston follows xdotool's pointer by its motion, so the pointer is first pushed into the
# corner, where both agree; it stays there for every screenshot.
e2e_start_xvfb
printf '[shell]\npanel-position=none\nbackground-color=0xff204060\n' >"$private/weston.ini"
export WAYLAND_DISPLAY=morlisk-e2e-nested
start_weston "$WAYLAND_DISPLAY" --backend=x11-backend.so --config="$private/weston.ini"
# Weston names its window by class only.
deadline=$((SECONDS + 15))
until nested_window=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1) &&
    [[ -n $nested_window ]]; do
    ((SECONDS < deadline)) || fatal "Weston's window did not show on Xvfb"
    sleep 0.1
done
park_pointer() { xdotool mousemove --sync 0 0; }
# Clicks the point $1 $2 of Weston's screen, then parks the pointer again.
click_at() {
    park_pointer
    xdotool mousemove --sync "$1" "$2" click 1
    park_pointer
}
board_layout() { # the squares' states and digit counts in picture $1, row by row
    { "$probe" board "$1" || true; } |
        awk '$1 == "square" { printf "%s", ($6 == "blank" ? "_" : $7) } END { print "" }'
}
park_pointer
# Weston's window is black until its shell has drawn the background, which then fades in:
# the desktop is ready when, but for the pointer, nothing is dark, and the next look is the same.
deadline=$((SECONDS + 15)) previous=
until screen "$out/desktop.png" && (($(dark "$out/desktop.png") < 1000)) &&
    [[ $("$probe" hash "$out/desktop.png") == "$previous" ]]; do
    ((SECONDS < deadline)) || fatal "Weston's desktop did not settle within 15 s"
    previous=$("$probe" hash "$out/desktop.png" 2>/dev/null) || true
    sleep 0.2
done
start_game nested
read -r X Y W H _ < <(difference "$out/empty-nested.png" "$out/nested.png")
echo "$name: window at $X,$Y, ${W}x$H"
convert "$out/nested.png" -crop "${W}x$H+$X+$Y" +repage "$out/nested-window.png"
first_layout=$(board_layout "$out/nested-window.png")
check "the window's board can be read ($first_layout)" holds "${#first_layout} == 16"
# Qt draws the title bar; its maximize button is the second from the right, 40 pixels in.
click_at $((X + W - 40)) $((Y + 14))
wait_for_new_screen "$out/nested.png" "$out/maximized.png" ||
    fatal "the maximize button changed nothing on the screen within 15 s"
read -r x y w h _ < <(difference "$out/empty-nested.png" "$out/maximized.png")
check "the window now fills the screen (${w}x$h at $x,$y)" holds "x == 0 && y == 0 && w == 800 && h == 600"
big_layout=$(board_layout "$out/maximized.png")
check "the whole board is drawn anew at its new size: every gap line, face and label in place ($big_layout)" \
    same "$big_layout" "$first_layout"
atspi press 11 || fatal "AT-SPI could not press square 11"
wait_for_new_screen "$out/maximized.png" "$out/maximized-pressed.png" ||
    fatal "the press of square 11 changed nothing on the maximized screen within 15 s"
read -r _ _ w h n < <(difference "$out/maximized.png" "$out/maximized-pressed.png")
check "a press in the big window changes one column of two big squares ($w x $h, $n pixels)" \
    holds "w >= 20 && w <= 200 && h > 150 && h <= 300 && n > 1000"
click_at $((800 - 40)) 14
wait_for_new_screen "$out/maximized-pressed.png" "$out/restored.png" ||
    fatal "the restore button changed nothing on the screen within 15 s"
read -r x y w h _ < <(difference "$out/empty-nested.png" "$out/restored.png")
check "the window is back at its size and place (${w}x$h at $x,$y)" \
    same "$x $y $w $h" "$X $Y $W $H"
read -r _ _ _ _ n < <(difference "$out/nested.png" "$out/restored.png")
check "back at its size, the window differs from its first picture only where the tile slid ($n pixels)" \
    holds "n > 500 && n < 20000"
stop_game
check "SIGTERM ends the game with exit code 0 (got $status)" same "$status" 0

summary
((failed == 0))
