#!/usr/bin/env bash
# No function of the program's own sources is left that nothing in the program calls: such a
# function is there for the tests alone, and belongs in tests/support.
#
# The program is built once more, unoptimised so that no call disappears into its caller, with
# each function in a section of its own, and linked keeping only the sections reached from
# main, the static objects' constructors and the tables of virtual functions; the linker
# names each function it leaves out.
#
# Usage: no_test_hooks_check.sh SOURCE_DIR WORK_DIR CXX_COMPILER GENERATOR PROGRAM
set -euo pipefail
usage="usage: no_test_hooks_check.sh SOURCE_DIR WORK_DIR CXX_COMPILER GENERATOR PROGRAM"
source_dir=${1:?$usage}
work=${2:?$usage}
compiler=${3:?$usage}
generator=${4:?$usage}
program=${5:?$usage}

cmake -S "$source_dir" -B "$work" -G "$generator" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DCMAKE_CXX_FLAGS="-ffunction-sections" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections,--print-gc-sections" \
    -DMORLISK_BUILD_TESTS=OFF -DMORLISK_BUILD_BENCH=OFF >"$work.configure.log" 2>&1 ||
    { cat "$work.configure.log"; exit 1; }
# Linked again every time: the linker names what it leaves out only as it links.
rm -f "$work/morlisk"
cmake --build "$work" --target morlisk -j 2 >"$work.build.log" 2>&1 || { cat "$work.build.log"; exit 1; }

# A section of its own per function: ".text.<mangled name>". A function the compiler made in
# every file that uses it (inline, template) sits in a group, named in brackets, and is kept
# in one of them if any uses it. A deleting destructor is the compiler's, not the sources'.
left_out=$(sed -nE "s/.*removing unused section '\.text\.([^'[]+)' in file '[^']*'$/\1/p" \
    "$work.build.log" | grep -v 'D0Ev$' | c++filt |
    grep -vE '(^|[ :<(])(std|__gnu_cxx|__cxxabiv1|Qt|QtPrivate)::|(^|[ (])Q[A-Z][A-Za-z]*(<.*>)?::|^q[A-Z]' |
    sort -u) || true

if [[ -n $left_out ]]; then
    echo "Functions of the program's own that nothing in the program calls:"
    while IFS= read -r name; do
        if nm -C --defined-only "$program" | grep -qF " $name"; then
            echo "  $name (in $program)"
        else
            echo "  $name"
        fi
    done <<<"$left_out"
    exit 1
fi
echo "every function of the program's own is called by the program"
