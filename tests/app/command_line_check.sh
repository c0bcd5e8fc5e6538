#!/usr/bin/env bash
# The command line without a display: "--help" and "--version" answer on standard output,
# the forms that show nothing end as they always did, and everything else says in one line
# that no display can be opened, with exit code 1. None of them writes a profile.
#
# Usage: command_line_check.sh MORLISK SOURCE_DIR
set -uo pipefail
bin=${1:?usage: command_line_check.sh MORLISK SOURCE_DIR}
source_dir=${2:?usage: command_line_check.sh MORLISK SOURCE_DIR}
# The program's own texts, English, whatever language the machine is set to.
export LC_ALL=C.UTF-8 LANGUAGE=
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/config" "$scratch/home"
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# Runs the program with no display at all; sets out, err and status.
run() {
    out=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" timeout 10 "$bin" "$@" 2>"$scratch/err")
    status=$?
    err=$(cat "$scratch/err")
}

no_display="morlisk: cannot open a display (DISPLAY is not set)"
# arguments (words) | exit code | standard output, as a glob | standard error
cases=(
    "--version|0|Morlisk 2.0.0|"
    "game.blq --version|0|Morlisk 2.0.0|"
    "--help|0|Usage: morlisk \\[OPTION\\] \\[GAME.blq\\]*--version*/Register*$scratch/config/morlisk.INI*|"
    "/Register|0||"
    "-regserver|0||"
    "/Unregister /Embedding|0||"
    "/dde|0||"
    "|1||$no_display"
    "game.blq|1||$no_display"
    # Only the two exact words answer; all else keeps its meaning: flags, ignored, or a file.
    "--HELP|1||$no_display"
    "-help|1||$no_display"
    "--help=all|1||$no_display"
    "/--version|1||$no_display"
    "-|1||$no_display"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r words want_status want_out want_err <<<"$entry"
    # shellcheck disable=SC2086 # the arguments are words
    run $words
    what="morlisk ${words:-(no arguments)}"
    [[ $status == "$want_status" ]] || fail "$what: exit code $status, not $want_status"
    # shellcheck disable=SC2053 # a glob on purpose
    [[ $out == $want_out ]] || fail "$what: printed '$out'"
    [[ $err == "$want_err" ]] || fail "$what: said on standard error '$err'"
done

# In another language's locale, its catalogue's texts: --help in German and in French.
for entry in "de_DE.UTF-8|Aufruf: morlisk [OPTION] [SPIEL.blq]" "fr_FR.UTF-8|Usage : morlisk [OPTION] [PARTIE.blq]"; do
    IFS='|' read -r locale want <<<"$entry"
    out=$(env -u DISPLAY LC_ALL="$locale" XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" \
        timeout 10 "$bin" --help 2>&1 | head -n 1)
    [[ $out == "$want" ]] || fail "--help under LC_ALL=$locale begins '$out', not '$want'"
done

# Without a display the toolkit is never asked; with one that does not answer, or a platform
# plugin that is not there, one line that names the cause: ENVIRONMENT|LINE.
display_cases=(
    "DISPLAY=:97|nothing answers at :97"
    "QT_QPA_PLATFORM=nosuch DISPLAY=:97|Qt's \"nosuch\" platform plugin is not installed"
    # On Wayland the Wayland socket is the cause, whatever DISPLAY says.
    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=morlisk-none DISPLAY=:97|nothing answers at morlisk-none"
    "QT_QPA_PLATFORM=wayland DISPLAY=:97|nothing answers at wayland-0"
)
for entry in "${display_cases[@]}"; do
    IFS='|' read -r environment want <<<"$entry"
    # shellcheck disable=SC2086 # the assignments are words
    out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" \
        $environment XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" timeout 10 "$bin" 2>&1)
    status=$?
    [[ $status == 1 && $out == "morlisk: cannot open a display ($want)" ]] ||
        fail "with $environment: exit code $status, said '$out'"
done

# The answers are the only output: one that cannot be written is a failure.
env -u DISPLAY "$bin" --version >/dev/full 2>/dev/null
[[ $? == 1 ]] || fail "--version into a full disk did not fail"

left=$(cd "$scratch" && find config home -mindepth 1 | paste -sd ' ')
[[ -z $left ]] || fail "a profile or other file was written: $left"

# tools/play says so before it builds anything.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 bash "$source_dir/tools/play" 2>&1)
status=$?
[[ $status == 1 && $out == "tools/play: cannot open a display (DISPLAY is not set); "* ]] ||
    fail "tools/play without a display: exit code $status, said '$out'"

# ... but builds and answers --version and --help, which need none: run here from a copy of
# it whose packages are all there, whose cmake builds nothing, and whose build is this one.
play=$scratch/play
mkdir -p "$play/tools" "$play/build" "$play/bin"
cp "$source_dir/tools/play" "$play/tools/"
echo 'require_packages() { :; }' >"$play/tools/require-packages.sh"
printf '#!/bin/sh\necho "cmake $*" >>"%s"\n' "$play/cmake-calls" >"$play/bin/cmake"
chmod +x "$play/bin/cmake"
mkdir -p "$play/build/play"
ln -s "$bin" "$play/build/play/morlisk"
for words in "--version" "game.blq --help"; do
    rm -f "$play/cmake-calls"
    # shellcheck disable=SC2086 # the arguments are words
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$play/bin:$PATH" \
        XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" timeout 10 \
        bash "$play/tools/play" $words 2>&1)
    status=$?
    [[ $status == 0 && $out == @(Morlisk 2.0.0|Usage: morlisk *) ]] ||
        fail "tools/play $words without a display: exit code $status, said '$out'"
    grep -q -- '--build' "$play/cmake-calls" 2>/dev/null ||
        fail "tools/play $words did not build the game first"
done

((failed == 0)) && echo "command line: all as it should be"
exit $failed
