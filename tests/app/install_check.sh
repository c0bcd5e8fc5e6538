#!/usr/bin/env bash
# Installs into a scratch prefix and checks it as the desktop reads it: the entry, the
# metadata, the saved-game type, the manual page and the icons pass their validators, and a
# saved game's file type and the program that opens it are found through the prefix alone.
set -euo pipefail
# shellcheck source=../support/saved_game_type.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/saved_game_type.sh"
build=$1
id=org.example.morlisk
type=application/x-morlisk-game
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
status=0
fail() { echo "$*"; status=1; }

for tool in desktop-file-validate appstreamcli xmllint update-mime-database \
    update-desktop-database xdg-mime mimetype man lexgrog file; do
    command -v "$tool" >/dev/null ||
        fail "missing tool: $tool (tools/require-packages.sh installs it)"
done
[[ $status -eq 0 ]] || exit $status

[[ -x $prefix/bin/morlisk ]] || fail "not installed: an executable bin/morlisk"
# The catalogues, found by the installed program beside its bin/.
for language in de fr; do
    [[ -s $share/morlisk/translations/morlisk_$language.qm ]] ||
        fail "not installed: share/morlisk/translations/morlisk_$language.qm"
done
help=$(env -u DISPLAY LC_ALL=fr_FR.UTF-8 "$prefix/bin/morlisk" --help 2>&1 | head -n 1)
[[ $help == "Usage : morlisk [OPTION] [PARTIE.blq]" ]] ||
    fail "installed, the game does not find its French catalogue: --help begins '$help'"
for old in share/applications/morlisk.desktop share/icons/hicolor/16x16/apps/morlisk.png \
    share/icons/hicolor/32x32/apps/morlisk.png; do
    [[ ! -e $prefix/$old ]] || fail "still installed under its old name: $old"
done

# The launcher entry: valid, and what it names is installed.
entry=$share/applications/$id.desktop
out=$(desktop-file-validate "$entry" 2>&1) || true
[[ -z $out ]] || fail "desktop-file-validate $entry: $out"
grep -qx "Exec=$prefix/bin/morlisk %f" "$entry" ||
    fail "the entry does not start $prefix/bin/morlisk with the file"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
# Each language the game has a catalogue for has the entry's and the metainfo's texts too.
metainfo=$share/metainfo/$id.metainfo.xml
for catalogue in "$share"/morlisk/translations/morlisk_*.qm; do
    language=$(basename "$catalogue" .qm)
    language=${language#morlisk_}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the entry has no $key[$language]"
    done
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "the metainfo has no <$element> in $language"
    done
done

# In a prefix whose path needs quoting, the entry is valid still, and the desktop reads its
# Exec as that prefix's program and the file.
odd=$scratch/'odd "prefix" for $HOME'
cmake --install "$build" --prefix "$odd" >/dev/null
odd_entry=$odd/share/applications/$id.desktop
out=$(desktop-file-validate "$odd_entry" 2>&1) || true
[[ -z $out ]] || fail "desktop-file-validate $odd_entry: $out"
words=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../support/desktop_exec.py" \
    "$odd_entry" 2>&1 | paste -sd '|') || true
[[ $words == "$odd/bin/morlisk|%f" ]] || fail "the entry in $odd starts '$words'"

# The metadata: valid, alone and against the installed tree (entry, icons); notes marked
# pedantic are allowed, errors, warnings and infos are not.
metainfo=$share/metainfo/$id.metainfo.xml
for run in "validate --no-net $metainfo" "validate-tree --no-net $prefix"; do
    # shellcheck disable=SC2086
    if ! out=$(appstreamcli $run 2>&1) || grep -Eq '^ *[EWI]: ' <<<"$out"; then
        fail "appstreamcli $run: $out"
    fi
done

# The saved-game type: well-formed, taken by update-mime-database without a word, and a
# .blq file is that type and opens in the game, with only the prefix to go by.
mime=$share/mime/packages/$id.xml
xmllint --noout "$mime" || fail "xmllint: $mime is not well-formed"
schema=$(find /usr/share -name 'shared-mime-info*.xsd' -print -quit 2>/dev/null || true)
if [[ -n $schema ]]; then
    xmllint --noout --schema "$schema" "$mime" 2>&1 || fail "$mime does not follow $schema"
fi
found=$(saved_game_opens "$share" "$scratch" "$type" "$id") || fail "$found"

# The manual page: man renders it without a warning, and its NAME line is found.
page=$share/man/man6/morlisk.6
out=$(man -l --warnings "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
[[ -z $out ]] || fail "man -l --warnings $page: $out"
lexgrog "$page" | grep -q '"morlisk - ' || fail "lexgrog finds no NAME line in $page"

# The icons: a PNG of each size the entry's icon name is looked up in, and the drawing.
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$png" | grep -q "PNG image data, $size x $size," ||
        fail "not a $size x $size PNG: $png"
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
file "$svg" | grep -q 'SVG' && xmllint --noout "$svg" || fail "not an SVG image: $svg"

[[ $status -eq 0 ]] && echo "install: all in place"
exit $status
