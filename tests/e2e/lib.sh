# shellcheck shell=bash
# Shared by the end-to-end scripts, which source it: a private Xvfb with no window manager,
# the program on it, screenshots of its window and what e2e_pixel_probe reads off them.
#
# The sourcing script sets before sourcing:
#   name   prefix of its messages
#   out    scratch folder, emptied here; screenshots and the program's output stay in it
# and then calls, in order: e2e_require_tools, e2e_start_display, e2e_start_program BIN
# [ARGS...]; once the program has ended (wait_for_exit), it may be started again.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is not installed.

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "$name: ok: $*"; }
fail() { failed=$((failed + 1)); echo "$name: FAILED: $*"; }
summary() { echo "$name: $passed passed, $failed failed"; }
# A failure after which nothing else can be checked.
fatal() {
    fail "$*"
    if [[ -s $out/app.log ]]; then
        echo "$name: the program's output:"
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
at_least() { (($1 >= $2)); }
holds() { (($1)); } # an arithmetic condition on the caller's variables
# The script's verdict, as its exit code.
finish() {
    if ((failed > 0)); then
        echo "$name: screenshots and the program's output are in $out"
        [[ -s $out/app.log ]] && sed 's/^/    /' "$out/app.log"
    fi
    summary
    ((failed == 0))
}

# The program, the pixel probe and the close tool every script is given must be there.
e2e_check_arguments() {
    [[ -x $bin ]] || fatal "no program at $bin"
    [[ -x $probe ]] || fatal "no pixel probe at $probe"
    [[ -n $close_tool && -x $close_tool ]] || fatal "no window-close tool (was Xlib found when configuring?)"
}

e2e_require_tools() {
    local tool
    for tool in Xvfb xdotool import; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$name: skipped: $tool is not installed"
            exit 77
        fi
    done
}

# A saved game on standard output: sixteen 32-bit little-endian numbers, one per square by
# rows, 15 the hole.
le32() {
    local v
    for v; do printf '%b' "$(printf '\\x%02x\\x00\\x00\\x00' "$v")"; done
}

xvfb_pid=
app_pid=
private=
cleanup() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [[ -z $private ]] || rm -rf "$private"
}

# An empty $out, the private folder, and Xvfb.
e2e_start_display() {
    rm -rf "$out"
    mkdir -p "$out"
    private=$(mktemp -d)
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    e2e_start_xvfb
}

# Xvfb alone, its log in the existing $out; sets xvfb_pid and DISPLAY.
# Xvfb picks a free display itself and writes its number to fd 3. Without -noreset the server
# resets whenever its last client goes, and a program started just then, as the next step of a
# script does on a busy machine, finds no display to connect to.
e2e_start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$out/xvfb.display" >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display_number deadline=$((SECONDS + 15))
    # read only succeeds on a whole line, so a half-written number is not taken.
    until read -r display_number 2>/dev/null <"$out/xvfb.display"; do
        kill -0 "$xvfb_pid" 2>/dev/null || fatal "Xvfb did not start: $(cat "$out/xvfb.log")"
        ((SECONDS < deadline)) || fatal "Xvfb did not report a display within 15 s"
        sleep 0.1
    done
    [[ $display_number =~ ^[0-9]+$ ]] || fatal "Xvfb reported display '$display_number'"
    export DISPLAY=":$display_number"
    echo "$name: Xvfb on $DISPLAY"
}

# "X Y WIDTH HEIGHT" of window $1, in root coordinates (no window manager reparents it).
geometry() {
    local X=0 Y=0 WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Starts the program, BIN [ARGS...], in the private folder (relative paths are taken from
# there, and file dialogs open there); sets app_pid. Its output is added to app.log.
e2e_launch() {
    # Private runtime, settings and temporary folders: no Qt warnings about them, nothing a
    # user saved can change what the first deal looks like, and what the program leaves in
    # them can be seen. They last from one start to the next, as a user's would. The texts
    # are the program's own, English, whatever language the machine is set to.
    local folder
    for folder in "$private/runtime" "$private/config" "$private/tmp"; do
        [[ -d $folder ]] || mkdir -m 700 "$folder"
    done
    local program=$1
    shift
    [[ $program != */* || $program == /* ]] || program=$PWD/$program # about to leave $PWD
    echo "--- $program $*" >>"$out/app.log"
    (
        cd "$private" &&
            XDG_RUNTIME_DIR=$private/runtime XDG_CONFIG_HOME=$private/config TMPDIR=$private/tmp \
                QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE= \
                exec "$program" "$@"
    ) >>"$out/app.log" 2>&1 &
    app_pid=$!
}

# Starts the program, BIN [ARGS...], and waits for its window and the first board on it;
# sets wid, X, Y, WIDTH, HEIGHT and keeps the first screenshot as before.png.
e2e_start_program() {
    e2e_launch "$@"

    wid=$(wait_for_window '^Morlisk$' 20) ||
        fatal "no visible window titled Morlisk within 20 s"
    [[ -n $wid ]] || fatal "no visible window titled Morlisk"
    read -r X Y WIDTH HEIGHT < <(geometry "$wid")
    echo "$name: window $wid at $X,$Y size ${WIDTH}x$HEIGHT"

    # The window may be mapped before its first paint: wait until the board can be read.
    local deadline=$((SECONDS + 15))
    until shot "$out/before.png" && board "$out/before.png"; do
        ((SECONDS < deadline)) || fatal "no board in the window within 15 s: $(cat "$out/before.png.err" 2>/dev/null)"
        sleep 0.2
    done
    read_board before
}

shot() { import -window "${2:-$wid}" "$1" 2>>"$out/import.log"; }
board() { "$probe" board "$1" >"$1.board" 2>"$1.err"; }
picture() { "$probe" hash "$1"; }

# Without a window manager nobody gives the window the keyboard; a user's click would.
keys() {
    xdotool windowfocus --sync "$1" || return 1
    shift
    xdotool key "$@"
}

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

# Screenshots into $2 until its picture is $1; false if that does not happen within 15 s.
wait_for_picture() {
    local deadline=$((SECONDS + 15))
    while ((SECONDS < deadline)); do
        if shot "$2" && [[ $(picture "$2") == "$1" ]]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The first visible window named by regular expression $1, waited for up to $2 s (15). Each
# look is a search of its own: xdotool gives up on a search during which a window goes away,
# as a dialog that just closed does.
wait_for_window() {
    local id deadline=$((SECONDS + ${2:-15}))
    while ((SECONDS < deadline)); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# A visible window named by regular expression $1 other than the main window, waited for
# up to 15 s.
other_window() {
    local deadline=$((SECONDS + 15))
    while ((SECONDS < deadline)); do
        visible_other "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Opens menu $1 ("alt+v") on the main window, types item $2 ("e") once the menu is up, and
# waits up to 5 s for the rest of the arguments, a command, to succeed. On a busy machine with
# no window manager to hold the keyboard for it, a menu now and then closes again at once and
# the item's key is lost: the menu is then opened again, five times at most.
menu_command() {
    local menu=$1 item=$2 attempt windows deadline
    shift 2
    for attempt in 1 2 3 4 5; do
        windows=$(visible_windows)
        keys "$wid" "$menu" || break
        deadline=$((SECONDS + 3))
        while (($(visible_windows) <= windows)) && ((SECONDS < deadline)); do
            sleep 0.1
        done
        xdotool key "$item"
        deadline=$((SECONDS + 5))
        while ((SECONDS < deadline)); do
            "$@" && return 0
            sleep 0.1
        done
        echo "$name: attempt $attempt at $menu $item did not take; the menu is closed and opened again" >&2
        xdotool key Escape
    done
    "$@"
}
visible_windows() { xdotool search --onlyvisible --class . 2>/dev/null | wc -l; }
# The visible windows other than the main one, as one line of ids; empty for none.
other_visible_windows() {
    xdotool search --onlyvisible --class . 2>/dev/null | grep -vx "$wid" | paste -sd ' ' || true
}
# The window other than the main one that menu item $2 of menu $1 brings, named by regular
# expression $3.
menu_window() { menu_command "$1" "$2" visible_other "$3"; }
# One look for a visible window named by regular expression $1 other than the main window.
visible_other() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ $id == "$wid" ]] || { echo "$id"; return 0; }
    done
    return 1
}
# File > Exit; waits up to 15 s more for the program to end, and sets status to its exit code.
# A program slow to end leaves no window to open the menu on again: it is waited for all the
# same.
menu_exit() {
    menu_command alt+f x program_ended || true
    wait_for_exit
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Until window $1 is no longer among the visible ones named $2 (a regular expression), for
# at most 15 s.
wait_for_gone() {
    local deadline=$((SECONDS + 15))
    while xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Return in file dialog $1, named by regular expression $2, until it is gone, three times at
# most: the first Return may close only the name completion's list, and the dialog takes the
# next one.
return_until_gone() {
    local deadline
    for _ in 1 2 3; do
        keys "$1" Return 2>/dev/null || return 0 # the dialog is gone
        deadline=$((SECONDS + 3))
        while xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1"; do
            ((SECONDS < deadline)) || break
            sleep 0.1
        done
    done
}

# Until helper process $1 has written line $2 into file $3, for at most 15 s; says so with
# what it wrote, as $4 ("the AT-SPI listener"), when it ends first or takes longer.
wait_for_helper_line() {
    local deadline=$((SECONDS + 15))
    until grep -qx "$2" "$3" 2>/dev/null; do
        kill -0 "$1" 2>/dev/null || fatal "$4 did not start: $(cat "$3")"
        ((SECONDS < deadline)) || fatal "$4 did not say \"$2\" within 15 s"
        sleep 0.1
    done
}

# Until file $1 holds exactly what file $2 holds, for at most 15 s.
wait_for_same_file() {
    local deadline=$((SECONDS + 15))
    until cmp -s "$1" "$2"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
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
# Reads the board in screenshot $out/NAME.png as NAME; the test ends if the picture shows none,
# saying when that was (`take_board after-f10 "after F10"`).
take_board() {
    board "$out/$1.png" || fatal "no board $2: $(cat "$out/$1.png.err")"
    read_board "$1"
}
fact() { awk -v k="$2" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$out/$1.png.board"; }

# Digits per square, row by row, "_" for the hole: "2122/1222/1111/111_".
layout() {
    local row col text=
    for row in 1 2 3 4; do
        for col in 1 2 3 4; do
            case ${state[$1:$row:$col]} in
                label) text+=${digits[$1:$row:$col]} ;;
                blank) text+=_ ;;
                *) text+='?' ;;
            esac
        done
        text+=/
    done
    echo "${text%/}"
}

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

# Waits up to 15 s for the program to end by itself and sets status to its exit code.
wait_for_exit() {
    local deadline=$((SECONDS + 15))
    while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && return 1
    status=0
    wait "$app_pid" || status=$?
    app_pid=
}
