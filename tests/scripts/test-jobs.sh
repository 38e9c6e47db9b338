#!/usr/bin/env bash
# scripts/test runs as many tests at once as CMAKE_BUILD_PARALLEL_LEVEL lets the build run jobs, else one a core,
# and hands its further options to ctest.
# Usage: test-jobs.sh SOURCE-FOLDER
set -uo pipefail
source_folder=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# The script itself in a tree of stand-ins: nothing is installed, formatted, built or run.
mkdir -p "$tree/scripts" "$tree/bin"
cp "$source_folder/scripts/test" "$tree/scripts/test"
for tool in scripts/install-packages scripts/format bin/cmake bin/ctest; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\n' "${tool#*/}" "$tree" >"$tree/$tool"
    chmod +x "$tree/$tool"
done
failures=0
passes=0

check() {
    local level=$1 expected=$2
    shift 2
    local output
    output=$(env -u CMAKE_BUILD_PARALLEL_LEVEL ${level:+CMAKE_BUILD_PARALLEL_LEVEL=$level} PATH="$tree/bin:$PATH" \
        bash "$tree/scripts/test" "$@" 2>&1)
    local ctest
    ctest=$(grep '^ctest ' "$tree/called")
    if [[ $ctest != "$expected" ]]; then
        echo "FAIL: CMAKE_BUILD_PARALLEL_LEVEL='$level' scripts/test $*: '$ctest', not '$expected'"
        echo "$output"
        ((++failures))
    else
        ((++passes))
    fi
    rm -f "$tree/called"
}

cores=$(nproc)
check 3 "ctest --preset release --parallel 3"
check 1 "ctest --preset asan --parallel 1 -R tst_Formats" asan -R tst_Formats
check '' "ctest --preset release --parallel $cores"
check 'viele' "ctest --preset release --parallel $cores"

echo "$passes passed, $failures failed"
((failures == 0))
