#!/usr/bin/env bash
# The first start on a data folder that does not exist yet, two levels deep. Every folder that the app makes must be
# synced in the folder that holds it before anything in it is synced, or a loss of power after the first day's work
# may leave no data folder at all.
# Usage: first-start-folders.sh WENDRIX-PROGRAM SYSTEM-CALLS-LIBRARY
set -uo pipefail
program=$1
calls=$2
data=$(cd "$(mktemp -d)" && pwd -P)
pid=
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT

QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    LD_PRELOAD=$calls WENDRIX_CALLS=$data/calls ASAN_OPTIONS=verify_asan_link_order=0 \
    "$program" --data-dir "$data/new/data" --server http://127.0.0.1:9 >"$data/output" 2>&1 &
pid=$!
for ((tenth = 0; tenth < 200; ++tenth)); do
    kill -0 "$pid" 2>/dev/null || break
    [[ -f $data/new/data/Wendrix/configuration.ewk ]] && break
    sleep 0.1
done
if [[ ! -f $data/new/data/Wendrix/configuration.ewk ]]; then
    echo "FAIL: the app did not write its first data file"
    cat "$data/output"
    exit 1
fi
kill -TERM "$pid"
wait "$pid" 2>/dev/null
pid=

# For each folder made below the test's own: the sync of its parent after the making, and before the first sync of
# anything in it.
report=$(awk -v root="$data/" '
    function parent(path) { sub(/\/[^\/]*$/, "", path); return path }
    $1 == "mkdir" && index($2, root) == 1 { made[$2] = NR; order[++count] = $2 }
    $1 == "fsync" {
        for (folder in made) {
            if (!(folder in stored) && index($2 "/", folder "/") == 1)
                stored[folder] = NR
            if (!(folder in synced) && $2 == parent(folder) && NR > made[folder])
                synced[folder] = NR
        }
    }
    END {
        if (count < 3)
            print "only " count " folders were made"
        for (each = 1; each <= count; ++each) {
            folder = order[each]
            if (!(folder in synced))
                print folder " was never synced in its parent"
            else if ((folder in stored) && stored[folder] < synced[folder])
                print folder " held something synced before it was synced in its parent"
        }
    }' "$data/calls")
if [[ -n $report ]]; then
    echo "FAIL: $report"
    cat "$data/calls"
    exit 1
fi
echo "every folder that the first start made was synced in its parent first"
