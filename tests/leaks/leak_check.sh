#!/usr/bin/env bash
# LeakSanitizer as the suite runs it, with the suppression file its environment names: a
# leak of our own is reported with its function's name, so reports are symbolized; and every
# entry of the file is used by the leak it was written for, so none of them is dead text.
# A suppression by function name matches only a symbolized stack: without llvm-symbolizer,
# the library's leaks it names would fail the tests they happen in.
#
# Usage: leak_check.sh LEAK_PROBE SUPPRESSIONS
set -uo pipefail
probe=${1:?usage: leak_check.sh LEAK_PROBE SUPPRESSIONS}
suppressions=${2:?usage: leak_check.sh LEAK_PROBE SUPPRESSIONS}
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# Each entry of the file, and the probe's way of leaking what that entry lets pass.
declare -A way_for=(
    [libdbus-1.so]=dbus
    [QCoreApplicationPrivate::sendThroughApplicationEventFilters]=filter
)

if [[ ${LSAN_OPTIONS-} != *"suppressions=$suppressions"* ]]; then
    echo "FAILED: LSAN_OPTIONS does not name $suppressions; run the suite through its preset"
    exit 1
fi

# Runs the probe one way, listing the suppressions it used; sets out and status.
leak() {
    out=$(LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=1" "$probe" "$1" 2>&1)
    status=$?
}

leak own
if [[ $out == *"invalid path to external symbolizer"* || $out != *"LeakOfOurOwn() "* ]]; then
    fail "a leak of our own is not reported by its function's name (no llvm-symbolizer?" \
        "Debian's llvm-14 has it): $out"
elif [[ $status == 0 || $out != *"ERROR: LeakSanitizer: detected memory leaks"* ]]; then
    fail "a leak of our own ended with exit code $status and no report: $out"
fi

while read -r entry; do
    pattern=${entry#leak:}
    way=${way_for[$pattern]-}
    if [[ -z $way ]]; then
        fail "no leak of the probe's is let pass by '$entry'; give it one"
        continue
    fi
    leak "$way"
    used=$(sed -n '/^Suppressions used:/,$p' <<<"$out" | awk 'NR > 2 {print $3}')
    if [[ $status != 0 ]] || ! grep -qxF -- "$pattern" <<<"$used"; then
        fail "'$entry' did not let the probe's $way leak pass (exit code $status): $out"
    fi
done < <(grep '^leak:' "$suppressions")

((failed == 0)) && echo "leaks: ours reported by name; every suppression used by its own leak"
exit $failed
