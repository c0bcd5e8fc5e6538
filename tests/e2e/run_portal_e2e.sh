#!/usr/bin/env bash
# End-to-end test of the desktop's own file dialogs: the game on a private Xvfb, with Qt's
# portal platform theme and a stand-in for the desktop portal's file chooser on a private
# session bus (fake_portal.py), which answers each dialog with the next of the names the
# test gives it. The desktop's dialog closes on any name: the game checks it afterwards, says
# why it refuses one in its usual words and opens the dialog again.
#
# Usage: run_portal_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick's import, dbus-run-session, Python's
# GObject bindings or Qt's portal platform theme are not installed.
set -euo pipefail

usage="usage: run_portal_e2e.sh MORLISK SCRATCH_DIR PIXEL_PROBE"
bin=${1:?$usage}
out=${2:?$usage}
probe=${3:?$usage}

name=e2e_portal
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
e2e_require_tools

python=/usr/bin/python3
portal_theme=$(find /usr/lib -path '*/qt6/plugins/platformthemes/libqxdgdesktopportal.so' -print -quit 2>/dev/null)
skip() { echo "$name: skipped: $*"; exit 77; }
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed"
"$python" -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
    skip "Python's GObject bindings are not installed"
[[ -n $portal_theme ]] || skip "Qt's portal platform theme (qt6-xdgdesktopportal-platformtheme) is not installed"
[[ -x $bin ]] || fatal "no program at $bin"
[[ -x $probe ]] || fatal "no pixel probe at $probe"

# A session bus of the test's own, never the desktop's of whoever runs it.
if [[ -z ${MORLISK_E2E_OWN_BUS-} ]]; then
    MORLISK_E2E_OWN_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

e2e_start_display
portal_pid=
portal_cleanup() {
    [[ -z $portal_pid ]] || { kill "$portal_pid" 2>/dev/null || true; wait "$portal_pid" 2>/dev/null || true; }
    cleanup
}
trap portal_cleanup EXIT

answers=$out/answers
calls=$out/portal.log
: >"$answers"
: >"$calls"
"$python" "$here/fake_portal.py" "$answers" "$calls" >"$out/portal.out" 2>&1 &
portal_pid=$!
wait_for_helper_line "$portal_pid" ready "$out/portal.out" "the stand-in portal"

games=$(cd "$private" && pwd -P)/games
mkdir "$games"
le32 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 >"$games/solved.blq"
le32 14 7 10 12 2 11 13 9 3 4 0 1 8 6 5 15 >"$out/first-deal.blq"
calls_made() { grep -c . "$calls" || true; }
# Until the portal has been asked $1 times, for at most 15 s.
wait_for_calls() {
    local deadline=$((SECONDS + 15))
    until (($(calls_made) >= $1)); do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
# The box the game refuses a name with, its text read off the screen as dark pixels; closed
# with Return. Named like the dialog it stands for.
refusal() {
    local box
    box=$(other_window "^$1\$") || return 1
    keys "$box" Return
    wait_for_gone "$box" "^$1\$"
}

export QT_QPA_PLATFORMTHEME=xdgdesktopportal
e2e_start_program "$bin"

# --- Load Game: a missing file is refused, the dialog opens again, a name without its
# extension is found with it -----------------------------------------------------------------
printf '%s\n' "$games/missing.blq" "$games/solved" >"$answers"
keys "$wid" ctrl+o
wait_for_calls 1 || fatal "Ctrl+O asked the portal for no file within 15 s"
check "a missing file is refused in a box titled Open, which Return closes" refusal Open
check "the portal's dialog opens again after the refusal" wait_for_calls 2
wait_for_change "$(picture "$out/before.png")" "$out/loaded.png" ||
    fatal "the game named without its extension did not load within 15 s"
take_board loaded "after loading"
check "games/solved, chosen without its extension, loads games/solved.blq (digits per square $(layout loaded))" \
    same "$(layout loaded)" "1111/1111/1222/222_"
first_call=$(sed -n 1p "$calls")
check "the portal is asked for an open dialog with the game's title and filters (asked: $first_call)" \
    same "$(cut -f1,2,5 <<<"$first_call")" "$(printf 'OpenFile\tOpen\tfilters=Dezeride Files (*.blq) :*.blq|All Files (*.*) :*')"
left=$(other_visible_windows)
check "nothing but the main window is on screen: no dialog of Qt's own came up (others: ${left:-none})" \
    same "$left" ""

# --- Save Game As: a folder that does not exist is refused, and the extension is added -------
printf '%s\n' "$games/nowhere/game.blq" "$games/saved" >"$answers"
: >"$calls"
menu_command alt+f a wait_for_calls 1 || fatal "File > Save Game As asked the portal for no name"
check "a name in a folder that does not exist is refused in a box titled Save As" refusal 'Save As'
check "the portal's dialog opens again on that name" wait_for_calls 2
check "the second dialog starts with the refused name (asked: $(sed -n 2p "$calls" | cut -f3))" \
    same "$(sed -n 2p "$calls" | cut -f1,3)" "$(printf 'SaveFile\tcurrent_name=game.blq')"
wait_for_same_file "$games/saved.blq" "$games/solved.blq" || true
check "the game is saved as games/saved.blq, the extension added (got: $(ls "$games" | paste -sd ' '))" \
    cmp -s "$games/saved.blq" "$games/solved.blq"

# --- a dismissed dialog changes nothing, and the next click is a move ------------------------
printf 'cancel\n' >"$answers"
: >"$calls"
shot "$out/kept.png"
keys "$wid" ctrl+o
check "Ctrl+O asks the portal once more" wait_for_calls 1
# Once the portal has answered, the dialog is gone and the window takes commands again.
answered() { (($(grep -c '^answered' "$out/portal.out" || true) >= $1)); }
deadline=$((SECONDS + 15))
until answered 5 || ((SECONDS >= deadline)); do sleep 0.1; done
box=$(menu_window alt+v d '^Morlisk$') ||
    fatal "after the dismissed dialog View > Demo Mode (alt+v d) showed no box"
keys "$box" Return
check "after the dismissed dialog the game takes commands again: Demo Mode's box came and went" \
    wait_for_gone "$box" '^Morlisk$'
check "the dismissed dialog changed nothing on the board" \
    wait_for_picture "$(picture "$out/kept.png")" "$out/after-demo.png"

# --- Load Game: a name that is not UTF-8 loads that very file ---------------------------------
latin1=$games/$(printf 'caf\xe9.blq')
le32 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0 >"$latin1"
printf '%s\n' "$latin1" >"$answers"
shot "$out/before-latin1.png"
: >"$calls"
keys "$wid" ctrl+o
wait_for_calls 1 || fatal "Ctrl+O asked the portal for no file within 15 s"
wait_for_change "$(picture "$out/before-latin1.png")" "$out/latin1.png" ||
    fatal "the game whose name is not UTF-8 did not load within 15 s (boxes: $(other_visible_windows))"
take_board latin1 "after loading"
check "games/caf\\xe9.blq, a name that is not UTF-8, loads that file (digits per square $(layout latin1))" \
    same "$(layout latin1)" "_222/2221/1111/1111"

menu_exit || fatal "the program still runs after File > Exit (alt+f x)"
check "File > Exit ends the program with exit code 0 (got $status)" same "$status" 0
finish
