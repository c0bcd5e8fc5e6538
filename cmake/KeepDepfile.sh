#!/bin/sh
# Runs one compile, then copies the depfile it wrote (after -MF: "x.o.d") to "x.o.includes",
# the list of every file the compiler read that the include fence checks. Ninja takes each
# depfile into its own log and deletes it as soon as the compile ends.
# Usage: KeepDepfile.sh COMPILER ARGUMENTS...
"$@" || exit
depfile=
while [ $# -gt 1 ]; do
    [ "$1" = -MF ] && depfile=$2
    shift
done
[ -z "$depfile" ] || cp -f "$depfile" "${depfile%.d}.includes"
