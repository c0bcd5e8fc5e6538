#!/usr/bin/env bash
# require_packages (tools/require-packages.sh) against stand-ins for id, dpkg-query, sudo and
# apt-get: it installs what is missing as root or through a sudo that needs no password, and
# otherwise prints the exact line to run as root and stops, without a prompt or sudo's words.
#
# Usage: require_packages_check.sh SOURCE_DIR
set -uo pipefail
source_dir=${1:?usage: require_packages_check.sh SOURCE_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# The stand-ins, the only commands on PATH but grep, told by the case what to be: id says
# STUB_UID; dpkg-query knows the packages in STUB_INSTALLED; sudo answers as STUB_SUDO says
# (allowed or password; absent, it is not there at all) and runs what it is given as root
# when allowed; apt-get only writes down how it was called, and as whom.
bin=$scratch/bin
mkdir "$bin"
ln -s "$(command -v grep)" "$bin/grep"
cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$STUB_UID"
STUB
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
[[ " $STUB_INSTALLED " == *" ${!#} "* ]] && printf 'install ok installed'
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* as ${STUB_RUN_AS:-$STUB_UID}" >>"$STUB_CALLS"
STUB
cat >"$bin/sudo-stand-in" <<'STUB'
#!/bin/bash
[[ $1 == -n ]] || { echo "sudo: would ask for a password" >&2; exit 1; }
shift
[[ $STUB_SUDO == allowed ]] || { echo "sudo: a password is required" >&2; exit 1; }
[[ $1 == -l ]] && exit 0
[[ $1 == *=* ]] && export "${1?}" && shift
STUB_RUN_AS=0 "$@"
STUB
chmod +x "$bin"/*

# uid | sudo | installed | exit code | apt-get's calls, ';'-separated | what is printed, as a
# glob with \n for a new line
install="apt-get install -y --no-install-recommends pkg-b pkg-c"
asked="*Install them as root, then run this again:\n    apt-get update && $install"
cases=(
    "0|absent|pkg-a|0|apt-get update -qq as 0;$install as 0|Installing: pkg-b pkg-c"
    "1000|allowed|pkg-a|0|apt-get update -qq as 0;$install as 0|Installing with sudo: pkg-b pkg-c"
    "1000|password|pkg-a|1||$asked"
    "1000|absent|pkg-a|1||$asked"
    "1000|absent|pkg-a pkg-b pkg-c|0||"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r uid sudo installed want_status want_calls want_out <<<"$entry"
    want_out=${want_out//\\n/$'\n'}
    rm -f "$scratch/calls" "$bin/sudo"
    [[ $sudo == absent ]] || ln -s sudo-stand-in "$bin/sudo"
    out=$(STUB_UID=$uid STUB_SUDO=$sudo STUB_INSTALLED=$installed STUB_CALLS=$scratch/calls \
        PATH=$bin /bin/bash -c '. "$1/tools/require-packages.sh" && require_packages pkg-a pkg-b pkg-c' \
        _ "$source_dir" 2>&1 </dev/null)
    status=$?
    calls=""
    [[ -f $scratch/calls ]] && calls=$(paste -sd ';' "$scratch/calls")
    what="uid $uid, sudo $sudo, $installed installed"
    [[ $status == "$want_status" ]] || fail "$what: exit code $status, not $want_status"
    [[ $calls == "$want_calls" ]] || fail "$what: apt-get was called as '$calls'"
    # shellcheck disable=SC2053 # a glob on purpose
    [[ $out == $want_out ]] || fail "$what: printed '$out'"
    [[ $out != *"sudo: "*password* ]] || fail "$what: sudo's own words were printed: '$out'"
done

((failed == 0)) && echo "require_packages: installs, or prints the line to run as root"
exit $failed
