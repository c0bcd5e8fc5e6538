#!/usr/bin/env bash
# Installs into a scratch prefix and checks that the desktop finds the program, its entry
# and its icons where it looks for them, and that nothing registers a file type.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/morlisk share/applications/morlisk.desktop \
    share/icons/hicolor/32x32/apps/morlisk.png share/icons/hicolor/16x16/apps/morlisk.png; do
    [[ -s $prefix/$file ]] || { echo "missing: $file"; status=1; }
done
[[ -x $prefix/bin/morlisk ]] || { echo "not executable: bin/morlisk"; status=1; }
entry=$prefix/share/applications/morlisk.desktop
grep -qx 'Exec=morlisk' "$entry" || { echo "the entry does not start morlisk"; status=1; }
grep -qx 'Icon=morlisk' "$entry" || { echo "the entry names no icon"; status=1; }
if grep -q '^MimeType=' "$entry"; then echo "the entry registers a file type"; status=1; fi
for size in 16 32; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/morlisk.png" | grep -q "PNG image data, $size x $size" ||
        { echo "icon $size is not a $size x $size PNG"; status=1; }
done
[[ $status -eq 0 ]] && echo "install: all in place"
exit $status
