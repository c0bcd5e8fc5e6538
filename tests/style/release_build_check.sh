#!/usr/bin/env bash
# The game as the release preset builds it (-O3), with warnings as errors, by GCC and by
# Clang: their optimisers warn of things that the lighter levels of the other builds never
# reach (GCC 12 once took a string's prepended "." for an overlapping copy).
# Usage: release_build_check.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=${1:?usage: release_build_check.sh SOURCE_DIR WORK_DIR}
work=${2:?usage: release_build_check.sh SOURCE_DIR WORK_DIR}
mkdir -p "$work"
failed=0
for compiler in g++ clang++; do
    build=$work/$compiler
    if ! { (cd "$source_dir" && cmake --preset release -B "$build" \
        -DCMAKE_CXX_COMPILER="$compiler" -DMORLISK_WERROR=ON) &&
        cmake --build "$build" --target morlisk -j"$(nproc)"; } >"$build.log" 2>&1; then
        grep -E -A6 'error|warning' "$build.log" | head -n 40
        echo "FAILED: the release build with $compiler and -Werror; the whole log: $build.log"
        failed=1
    fi
done
((failed == 0)) && echo "release: GCC and Clang build the game at -O3 without a warning"
exit $failed
