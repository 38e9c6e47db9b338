#!/usr/bin/env bash
# Stopping scripts/run, by each signal with which a user or a closed terminal stops it, ends the app and the stand-in
# server; the next scripts/run then finds the demo's folder free. The script runs in a copy of the source tree
# whose build holds the programs under test, and installs and builds nothing.
# Usage: run-stop.sh SOURCE-FOLDER WENDRIX-PROGRAM SERVER-PROGRAM
set -uo pipefail
source_folder=$1
tree=$(mktemp -d)
run_pid=
trap '[[ -n $run_pid ]] && kill -KILL "$run_pid" 2>/dev/null; rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build/release/bin" "$tree/stand-ins" "$tree/resources"
cp "$source_folder/scripts/run" "$tree/scripts/run"
ln -s "$2" "$tree/build/release/bin/wendrix"
ln -s "$3" "$tree/build/release/bin/wendrix-server"
ln -s "$source_folder/resources/demo-photo.jpg" "$tree/resources/demo-photo.jpg"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/install-packages"
printf '#!/bin/sh\nexit 0\n' >"$tree/stand-ins/cmake"
chmod +x "$tree/scripts/install-packages" "$tree/stand-ins/cmake"
failures=0

alive() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && return 0
    done
    return 1
}

for signal in TERM INT HUP; do
    # In a session of its own, as in a terminal, and with SIGINT as a terminal gives it, not ignored as in the
    # background.
    PATH=$tree/stand-ins:$PATH QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        setsid env --default-signal=INT bash "$tree/scripts/run" >"$tree/output" 2>&1 &
    run_pid=$!
    lock=$tree/build/demo/app/wendrix.lock
    app=
    for ((tenth = 0; tenth < 300; ++tenth)); do
        alive "$run_pid" || break
        [[ -f $lock ]] && app=$(head -n 1 "$lock" | tr -d '\0')
        [[ -n $app ]] && alive "$app" && break
        app=
        sleep 0.1
    done
    if [[ -z $app ]]; then
        echo "FAIL ($signal): the app did not start"
        cat "$tree/output"
        ((++failures))
        kill -KILL "$run_pid" 2>/dev/null
        continue
    fi
    mapfile -t started < <(pgrep -P "$run_pid")
    # A kill names the script; Ctrl+C and a closed terminal reach all that runs in the terminal.
    if [[ $signal == TERM ]]; then
        kill -TERM "$run_pid"
    else
        kill "-$signal" -- "-$run_pid"
    fi
    for ((tenth = 0; tenth < 300; ++tenth)); do
        alive "$run_pid" "$app" "${started[@]}" || break
        sleep 0.1
    done
    if alive "$app"; then
        echo "FAIL ($signal): the app runs on after scripts/run was stopped"
        ((++failures))
    elif alive "${started[@]}"; then
        echo "FAIL ($signal): the stand-in server runs on after scripts/run was stopped"
        ((++failures))
    elif alive "$run_pid"; then
        echo "FAIL ($signal): scripts/run did not end"
        ((++failures))
    fi
    kill -KILL "$run_pid" "$app" "${started[@]}" 2>/dev/null
    wait "$run_pid" 2>/dev/null
    run_pid=
done
((failures == 0)) && echo "every way of stopping scripts/run ended the app and the stand-in server"
((failures == 0))
