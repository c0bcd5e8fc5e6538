#!/usr/bin/env bash
# Every C++ source and header laid out as .clang-format says; prints what differs.
# Usage: format_check.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: format_check.sh SOURCE_DIR}"
mapfile -t sources < <(find framework board view app res tests bench -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${sources[@]}"
echo "format: ${#sources[@]} files as .clang-format has them"
