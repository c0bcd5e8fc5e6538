#!/usr/bin/env bash
# Builds each layer check and the check of what it includes (NAME_fence): "NAME:fails" must
# fail because an include is not found or crosses the fence, and "NAME:builds" must build.
# Usage: check_layers.sh BUILD_DIR NAME:fails|builds...
set -uo pipefail
build=${1:?usage: check_layers.sh BUILD_DIR NAME:EXPECTED...}
shift
failed=0
for check in "$@"; do
    name=${check%%:*} expected=${check#*:}
    output=$(cmake --build "$build" --target "${name}_fence" 2>&1)
    status=$?
    if [[ $expected == builds ]]; then
        if ((status == 0)); then
            echo "ok: $name builds"
        else
            echo "FAILED: $name does not build:"
            echo "$output" | tail -5
            failed=1
        fi
    elif ((status == 0)); then
        echo "FAILED: $name builds, though its layer may not see what it includes"
        failed=1
    elif ! grep -qE "fatal error: .*(No such file or directory|file not found)|may not include" <<<"$output"; then
        echo "FAILED: $name fails, but not for a header out of its sight:"
        echo "$output" | tail -5
        failed=1
    else
        echo "ok: $name: $(grep -oE "fatal error: .*|may not include:|^ +/.*" <<<"$output" | head -n 2 | paste -sd ' ')"
    fi
done
exit $failed
