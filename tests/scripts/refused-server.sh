#!/usr/bin/env bash
# A WENDRIX_SERVER that the build refuses stays out of the cache, so the next configure without it works.
# Usage: refused-server.sh SOURCE-FOLDER CMAKE
set -uo pipefail
source_folder=$1
cmake=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
failures=0
passes=0

for address in http://praxis.example https://anna:geheim@praxis.example ftp://praxis.example; do
    output=$("$cmake" -S "$source_folder" -B "$build" -G Ninja -DWENDRIX_SERVER="$address" 2>&1)
    code=$?
    if [[ $code == 0 || $output != *"WENDRIX_SERVER wants an https address"* ]] ||
        grep -q '^WENDRIX_SERVER:' "$build/CMakeCache.txt"; then
        echo "FAIL: WENDRIX_SERVER=$address: exit $code, cached: $(grep '^WENDRIX_SERVER:' "$build/CMakeCache.txt")"
        echo "$output"
        ((++failures))
    else
        ((++passes))
    fi
done

# Configuring the whole project again, without the setting, takes the demo's server.
if ! output=$("$cmake" -S "$source_folder" -B "$build" -G Ninja 2>&1) ||
    ! grep -qx 'WENDRIX_SERVER:STRING=http://127.0.0.1:8480' "$build/CMakeCache.txt"; then
    echo "FAIL: the configure without WENDRIX_SERVER"
    echo "$output"
    ((++failures))
else
    ((++passes))
fi

echo "$passes passed, $failures failed"
((failures == 0))
