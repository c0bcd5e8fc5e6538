#!/usr/bin/env bash
# Builds the Debian package with tools/package (which fails on any lintian error, warning or
# info), then checks what it holds, installs it into a scratch root as dpkg would install it
# on a player's machine, checks the installed tree, removes it and checks that nothing is left.
#   package_check.sh SOURCE_DIR OUTPUT_DIR VERSION HOME_PAGE
set -euo pipefail
# shellcheck source=../support/saved_game_type.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/saved_game_type.sh"
source_dir=$1 out=$2 version=$3 home_page=$4
id=org.example.morlisk
type=application/x-morlisk-game
status=0
fail() { echo "$*"; status=1; }

# Logs only when something goes wrong: a full package build says a lot.
log=$(mktemp)
scratch=$(mktemp -d)
trap 'rm -rf "$log" "$scratch"' EXIT
if ! "$source_dir/tools/package" "$out" >"$log" 2>&1 </dev/null; then
    tail -n 40 "$log"
    echo "tools/package failed; its whole output was $(wc -l <"$log") lines"
    exit 1
fi
debs=("$out"/morlisk_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "not one package in $out: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}

# Debian's own fields say what CMake's project says.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "the package is version $(dpkg-deb -f "$deb" Version), the project $version"
[[ $(dpkg-deb -f "$deb" Homepage) == "$home_page" ]] ||
    fail "the package's home page is $(dpkg-deb -f "$deb" Homepage), the project's $home_page"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6.*fonts-dejavu-core' ||
    fail "the package does not depend on Qt's widgets and the labels' font"
[[ $(dpkg-deb -f "$deb" Recommends) == "qt6-wayland, qt6-translations-l10n" ]] ||
    fail "the package does not recommend Qt's Wayland plugin and translations (Recommends: $(dpkg-deb -f "$deb" Recommends))"

# What it holds: the program in /usr/games, the desktop's files, and nothing elsewhere.
contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|')
expected=(/usr/games/morlisk /usr/share/applications/$id.desktop
    /usr/share/metainfo/$id.metainfo.xml /usr/share/mime/packages/$id.xml
    /usr/share/man/man6/morlisk.6.gz /usr/share/icons/hicolor/scalable/apps/$id.svg
    /usr/share/doc/morlisk/copyright)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for language in de fr; do
    expected+=("/usr/share/morlisk/translations/morlisk_$language.qm")
done
for file in "${expected[@]}"; do
    grep -qx "$file" <<<"$contents" || fail "not in the package: $file"
done
folders='applications|metainfo|mime/packages|man/man6|icons/hicolor|doc/morlisk|morlisk/translations'
allowed="^/usr/(games/morlisk\$|share/($folders)/)"
while read -r file; do
    [[ $file =~ $allowed ]] || fail "in the package but not expected: $file"
done <<<"$contents"

# Installed into a scratch root, with its own dpkg database: every file is in place, and the
# desktop finds the entry, its icons and the saved-game type through that root alone.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg_here=(dpkg --root="$root" --log="$scratch/dpkg.log" --force-not-root)
"${dpkg_here[@]}" --force-depends --install "$deb" >"$log" 2>&1 || { cat "$log"; exit 1; }
installed=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' morlisk)
[[ $installed == "install ok installed" ]] || fail "dpkg holds the package as \"$installed\""
for file in "${expected[@]}"; do
    [[ -s $root$file ]] || fail "not installed: $file"
done
[[ -x $root/usr/games/morlisk ]] || fail "not executable: /usr/games/morlisk"
help=$(env -u DISPLAY LC_ALL=de_DE.UTF-8 "$root/usr/games/morlisk" --help 2>&1 | head -n 1)
[[ $help == "Aufruf: morlisk [OPTION] [SPIEL.blq]" ]] ||
    fail "installed, the game does not find its German catalogue: --help begins '$help'"
grep -qx 'Exec=/usr/games/morlisk %f' "$root/usr/share/applications/$id.desktop" ||
    fail "the entry does not start /usr/games/morlisk with the file"
if ! out=$(appstreamcli validate-tree --no-net "$root" 2>&1) ||
    grep -Eq '^ *[EWI]: ' <<<"$out"; then
    fail "appstreamcli validate-tree: $out"
fi
# The desktop's caches are made in a copy, as they belong to no package.
cp -a "$root/usr/share" "$scratch/share"
found=$(saved_game_opens "$scratch/share" "$scratch" "$type" "$id") || fail "installed: $found"
lexgrog "$root/usr/share/man/man6/morlisk.6.gz" | grep -q '"morlisk - ' ||
    fail "installed: the manual page has no NAME line"

# Removed: dpkg forgets it, and the root holds nothing but dpkg's own database.
"${dpkg_here[@]}" --purge morlisk >"$log" 2>&1 || { cat "$log"; exit 1; }
dpkg-query --admindir="$root/var/lib/dpkg" -W morlisk >/dev/null 2>&1 &&
    fail "dpkg still knows the package after it was removed"
left=$(cd "$root" &&
    find . -mindepth 1 ! -path ./var ! -path ./var/lib ! -path './var/lib/dpkg*')
[[ -z $left ]] || fail "left behind after removal: $left"

[[ $status -eq 0 ]] && echo "package: $(basename "$deb") built, installed and removed cleanly"
exit $status
