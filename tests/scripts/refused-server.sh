#!/usr/bin/env bash
# A WENDRIX_SERVER that the build refuses leaves the setting as it was before: out of the cache on a fresh build
# folder, so the next configure without it takes the demo's server, and the operator's address where one was given.
# Usage: refused-server.sh SOURCE-FOLDER CMAKE
set -uo pipefail
source_folder=$1
cmake=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
failures=0
passes=0

cached() {
    grep '^WENDRIX_SERVER:' "$build/CMakeCache.txt"
}

# Each refused address in turn, expecting the cache to hold `kept` afterwards (nothing for none).
refuse_all() {
    local kept=$1 address output code
    for address in http://praxis.example https://anna:geheim@praxis.example ftp://praxis.example; do
        output=$("$cmake" -S "$source_folder" -B "$build" -G Ninja -DWENDRIX_SERVER="$address" 2>&1)
        code=$?
        if [[ $code == 0 || $output != *"WENDRIX_SERVER wants an https address"* || $(cached) != "$kept" ]]; then
            echo "FAIL: WENDRIX_SERVER=$address after '$kept': exit $code, cached: '$(cached)'"
            echo "$output"
            ((++failures))
        else
            ((++passes))
        fi
    done
}

# A configure of the whole project, with the options given, after which the cache holds `expected`.
configure() {
    local expected=$1 output
    shift
    if ! output=$("$cmake" -S "$source_folder" -B "$build" -G Ninja "$@" 2>&1) || [[ $(cached) != "$expected" ]]; then
        echo "FAIL: the configure with '$*': cached '$(cached)', not '$expected'"
        echo "$output"
        ((++failures))
    else
        ((++passes))
    fi
}

refuse_all ''
configure 'WENDRIX_SERVER:STRING=http://127.0.0.1:8480'
configure 'WENDRIX_SERVER:STRING=https://praxis.example' -DWENDRIX_SERVER=https://praxis.example
refuse_all 'WENDRIX_SERVER:STRING=https://praxis.example'
configure 'WENDRIX_SERVER:STRING=https://praxis.example'

echo "$passes passed, $failures failed"
((failures == 0))
