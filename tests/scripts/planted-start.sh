#!/usr/bin/env bash
# Starts the app on a data folder with a link to /proc/self/pagemap, a sparse file of 2 GiB, a zlib stream of
# 192 MiB that never ends well and 1 MiB of 2,000 customers who refer back to one name of a million letters at four
# data files' names. The start must set all four aside and stay below 400 MB at its peak.
# Usage: planted-start.sh WENDRIX-PROGRAM [MOST-MB]
# MOST-MB (400) is the highest peak allowed; 0 checks none, for a sanitizer build whose shadow memory counts too.
set -uo pipefail
program=$1
most=${2:-400}
data=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT
mkdir "$data/Wendrix"
ln -s /proc/self/pagemap "$data/Wendrix/patients.ewk"
truncate -s 2G "$data/Wendrix/schedules.ewk"
# A list of 2,000 objects without a class: the first with a key and the name, the others with their keys and
# references to the first one's names and to its text.
{
    printf '\x09\x9f\x21\x01'
    printf '\x0a\x0b\x01\x15customerId\x04\x01\x09name\x06\x80\xc0\x80\x01'
    head -c 1048576 /dev/zero | tr '\0' 'K'
    printf '\x01'
    for ((key = 2; key <= 2000; ++key)); do
        printf '\x0a\x01\x00\x04'"$(printf '\\x%02x\\x%02x' $((key >> 7 | 0x80)) $((key & 0x7f)))"'\x02\x06\x04\x01'
    done
} >"$data/Wendrix/customers.ewk"
# Stored blocks of 65535 zeros each, without a checksum: inflated, they would be held beside the file.
{
    printf '\x00\xff\xff\x00\x00'
    head -c 65535 /dev/zero
} >"$data/block"
for ((doubling = 0; doubling < 11; ++doubling)); do
    cat "$data/block" "$data/block" >"$data/blocks" && mv "$data/blocks" "$data/block"
done
{
    printf '\x78\x01'
    cat "$data/block"
    head -c $((1024 * 65540)) "$data/block"
} >"$data/Wendrix/treatments.ewk"
rm "$data/block"

QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    "$program" --data-dir "$data" --server http://127.0.0.1:9 >"$data/output" 2>&1 &
pid=$!
for ((tenth = 0; tenth < 600; ++tenth)); do
    [[ -L $data/Wendrix/patients.ewk.damaged-1 && -f $data/Wendrix/customers.ewk.damaged-1 &&
        -f $data/Wendrix/schedules.ewk.damaged-1 && -f $data/Wendrix/treatments.ewk.damaged-1 ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
peak=$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$pid/status" 2>/dev/null)
kill -TERM "$pid" 2>/dev/null
wait "$pid"
code=$?
pid=

failures=0
if [[ ! -L $data/Wendrix/patients.ewk.damaged-1 || ! -f $data/Wendrix/customers.ewk.damaged-1 ||
    ! -f $data/Wendrix/schedules.ewk.damaged-1 || ! -f $data/Wendrix/treatments.ewk.damaged-1 ]]; then
    echo "FAIL: the planted files were not set aside"
    ((++failures))
fi
if ((most > 0)) && [[ -z $peak || $peak -ge $most ]]; then
    echo "FAIL: peak memory ${peak:-unknown} MB"
    ((++failures))
fi
if ((code != 0)); then
    echo "FAIL: the app ended with $code"
    cat "$data/output"
    ((++failures))
fi
echo "peak ${peak:-unknown} MB, exit $code"
((failures == 0))
