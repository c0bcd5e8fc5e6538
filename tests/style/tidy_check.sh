#!/usr/bin/env bash
# The program's own sources (framework, board, view, app, res) under .clang-tidy's checks,
# every finding an error, as compiled in BUILD_DIR (its compile_commands.json).
# Usage: tidy_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=${1:?usage: tidy_check.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: tidy_check.sh SOURCE_DIR BUILD_DIR}
[[ -f $build/compile_commands.json ]] || { echo "no $build/compile_commands.json"; exit 1; }
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$source_dir/(framework|board|view|app|res)/" \
    > "$build/tidy.log" 2>&1 || { grep -E "(error|warning):" "$build/tidy.log" | sort -u; exit 1; }
echo "tidy: the program's sources pass .clang-tidy"
