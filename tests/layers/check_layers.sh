#!/usr/bin/env bash
# Builds each layer check: "NAME:fails" must fail because an include is not found, and
# "NAME:compiles" must build.
# Usage: check_layers.sh BUILD_DIR NAME:fails|compiles...
set -uo pipefail
build=${1:?usage: check_layers.sh BUILD_DIR NAME:EXPECTED...}
shift
failed=0
for check in "$@"; do
    name=${check%%:*} expected=${check#*:}
    output=$(cmake --build "$build" --target "$name" 2>&1)
    status=$?
    if [[ $expected == compiles ]]; then
        if ((status == 0)); then
            echo "ok: $name compiles"
        else
            echo "FAILED: $name does not compile:"
            echo "$output" | tail -5
            failed=1
        fi
    elif ((status == 0)); then
        echo "FAILED: $name compiles, though its layer may not see what it includes"
        failed=1
    elif ! grep -qE "fatal error: .*(No such file or directory|file not found)" <<<"$output"; then
        echo "FAILED: $name fails, but not for a header out of its sight:"
        echo "$output" | tail -5
        failed=1
    else
        echo "ok: $name: $(grep -o "fatal error: .*" <<<"$output" | head -n 1)"
    fi
done
exit $failed
