#!/usr/bin/env bash
# Starts the app on a data folder whose file system keeps no locks: flock() is refused with each of the errors that
# such a file system gives. The app must start there all the same and say on its standard error that a second
# instance on the folder cannot be kept off.
# Usage: lockless-start.sh WENDRIX-PROGRAM SYSTEM-CALLS-LIBRARY
set -uo pipefail
program=$1
calls=$2
data=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT
failures=0

for error in ENOLCK EINVAL EOPNOTSUPP; do
    rm -rf "$data/folder" && mkdir "$data/folder"
    # A sanitizer's runtime wants to come first; the preloaded calls do not touch memory it watches.
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        LD_PRELOAD=$calls WENDRIX_FLOCK_ERROR=$error ASAN_OPTIONS=verify_asan_link_order=0 \
        "$program" --data-dir "$data/folder" --server http://127.0.0.1:9 >"$data/output" 2>&1 &
    pid=$!
    # Started: its first data file is written.
    for ((tenth = 0; tenth < 200; ++tenth)); do
        kill -0 "$pid" 2>/dev/null || break
        [[ -f $data/folder/Wendrix/configuration.ewk ]] && break
        sleep 0.1
    done
    if ! kill -0 "$pid" 2>/dev/null || [[ ! -f $data/folder/Wendrix/configuration.ewk ]]; then
        echo "FAIL ($error): the app did not start"
        cat "$data/output"
        ((++failures))
    elif ! grep -q "keeps no locks.*a second instance on this folder cannot be kept off" "$data/output"; then
        echo "FAIL ($error): the app did not say that a second instance cannot be kept off"
        cat "$data/output"
        ((++failures))
    fi
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
done
((failures == 0)) && echo "the app started on every folder that keeps no locks"
((failures == 0))
