# shellcheck shell=bash
# Sourced by the install and package checks. saved_game_opens SHARE SCRATCH TYPE ID: with
# SHARE the only data folder the desktop looks in, and its caches made there (quietly, as
# the files must allow), a saved game is of TYPE and opens with ID.desktop. Prints what
# differs and returns 1 then.
saved_game_opens() {
    local share=$1 scratch=$2 type=$3 id=$4 out found status=0
    (
        export XDG_DATA_DIRS=$share XDG_DATA_HOME=$scratch/none XDG_CONFIG_HOME=$scratch/none \
            XDG_CONFIG_DIRS=$scratch/none
        out=$(update-mime-database "$share/mime" 2>&1) || { echo "update-mime-database failed: $out"; exit 1; }
        [[ -z $out ]] || { echo "update-mime-database: $out"; exit 1; }
        update-desktop-database "$share/applications" || { echo "update-desktop-database failed"; exit 1; }
        head -c 64 /dev/zero >"$scratch/saved.blq"
        found=$(xdg-mime query filetype "$scratch/saved.blq" 2>&1) || true
        [[ $found == "$type" ]] || { echo "a .blq file is \"$found\", not $type"; status=1; }
        found=$(xdg-mime query default "$type" 2>&1) || true
        [[ $found == "$id.desktop" ]] || { echo "$type opens with \"$found\", not $id.desktop"; status=1; }
        exit $status
    )
}
