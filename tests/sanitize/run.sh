#!/usr/bin/env bash
# Builds the outside-input parts with clang under ASan and UBSan, runs their unit tests, then
# each fuzz target briefly. For a longer search: FUZZ_SECONDS=600 tests/sanitize/run.sh DIR
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-5}
here=$(cd "$(dirname "$0")" && pwd)
CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
"$build/sanitized_tests"
for target in saved_game profile command_line; do
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    log="$build/fuzz-$target.log"
    # On a finding libFuzzer exits non-zero and leaves the input as crash-* in the build folder.
    if ! "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/" "$corpus" >"$log" 2>&1; then
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" || tail -20 "$log"
        echo "fuzz_$target: failed"
        exit 1
    fi
    echo "fuzz_$target: $(grep -o 'number_of_executed_units: [0-9]*' "$log") runs, clean"
done
echo "sanitizers and fuzzing: all clean"
