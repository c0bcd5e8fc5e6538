#!/usr/bin/env bash
# The sources under .clang-tidy's checks, every finding an error, as compiled in BUILD_DIR
# (its compile_commands.json): the program's own (framework, board, view, app, res) with all
# of them, the tests and benchmarks without the static analyser's, which would double the
# time CI takes for code that never ships. The layer checks' files are left out: they are
# meant not to compile.
# Usage: tidy_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=${1:?usage: tidy_check.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: tidy_check.sh SOURCE_DIR BUILD_DIR}
[[ -f $build/compile_commands.json ]] || { echo "no $build/compile_commands.json"; exit 1; }
tidy() {
    local log=$build/tidy-$1.log
    shift
    run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$@" >"$log" 2>&1 ||
        { grep -E "(error|warning):" "$log" | sort -u; return 1; }
}
failed=0
tidy program "$source_dir/(framework|board|view|app|res)/" || failed=1
tidy tests -checks='-clang-analyzer-*' "$source_dir/(tests/(?!layers/)|bench/)" || failed=1
((failed == 0)) && echo "tidy: the program's sources, the tests and the benchmarks pass .clang-tidy"
exit $failed
