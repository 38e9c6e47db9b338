#!/usr/bin/env bash
# Starts the app on a data folder whose lock file holds what a power cut or a kill can leave: nothing, a few bytes of
# rubbish, the number of a process that has ended, or a folder. Each start must take the folder; a second instance
# on it must be refused while the first lives, and a start after the first was killed must take it again.
# Usage: lock-start.sh WENDRIX-PROGRAM
set -uo pipefail
program=$1
data=$(mktemp -d)
pids=()
trap 'kill -KILL "${pids[@]}" 2>/dev/null; rm -rf "$data"' EXIT
failures=0

start() {
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        "$program" --data-dir "$data/folder" --server http://127.0.0.1:9 >"$data/output" 2>&1 &
    pids+=($!)
}

# Whether the process took the folder: its number stands in the lock, and it still runs.
tookFolder() {
    local pid=$1
    for ((tenth = 0; tenth < 200; ++tenth)); do
        kill -0 "$pid" 2>/dev/null || return 1
        [[ -f $data/folder/wendrix.lock && $(head -n 1 "$data/folder/wendrix.lock" | tr -d "\0") == "$pid" ]] && return 0
        sleep 0.1
    done
    return 1
}

fail() {
    echo "FAIL ($1): $2"
    cat "$data/output"
    ((++failures))
}

sleep 0 &
endedPid=$!
wait "$endedPid"

for planted in none empty rubbish ended zeros folder; do
    rm -rf "$data/folder" && mkdir "$data/folder"
    case $planted in
    empty) : >"$data/folder/wendrix.lock" ;;
    rubbish) printf '\x7f\x01#' >"$data/folder/wendrix.lock" ;;
    ended) echo "$endedPid" >"$data/folder/wendrix.lock" ;;
    zeros) head -c 4096 /dev/zero >"$data/folder/wendrix.lock" ;;
    folder) mkdir "$data/folder/wendrix.lock" ;;
    esac

    start
    first=${pids[-1]}
    tookFolder "$first" || { fail "$planted" "the first start did not take the folder"; continue; }

    start
    second=${pids[-1]}
    for ((tenth = 0; tenth < 200; ++tenth)); do
        kill -0 "$second" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$second" 2>/dev/null; then
        fail "$planted" "a second instance runs on the same folder"
    else
        wait "$second"
        code=$?
        ((code == 1)) && grep -q "is in use by another instance (process $first)" "$data/output" ||
            fail "$planted" "the second instance ended with $code"
    fi

    kill -KILL "$first"
    wait "$first" 2>/dev/null
    start
    third=${pids[-1]}
    tookFolder "$third" || fail "$planted" "a start after a kill did not take the folder"
    kill -TERM "$third"
    wait "$third" 2>/dev/null
done
((failures == 0)) && echo "every planted lock let the app start"
((failures == 0))
