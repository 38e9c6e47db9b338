#!/usr/bin/env bash
# scripts/run answers --help and refuses bad options at once: nothing is installed, built or started.
# Usage: run-options.sh SOURCE-FOLDER WENDRIX-PROGRAM
set -uo pipefail
source_folder=$1
program=$2
stand_ins=$(mktemp -d)
trap 'rm -rf "$stand_ins"' EXIT
for tool in apt-get cmake dpkg-query sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\n' "$tool" "$stand_ins" >"$stand_ins/$tool"
    chmod +x "$stand_ins/$tool"
done
failures=0
passes=0

check() {
    local expected_code=$1 expected_text=$2
    shift 2
    local output code
    output=$(PATH=$stand_ins:$PATH DISPLAY=:99 bash "$source_folder/scripts/run" "$@" 2>&1)
    code=$?
    if [[ $code != "$expected_code" || $output != *"$expected_text"* || -e $stand_ins/called ]]; then
        echo "FAIL: scripts/run $*: exit $code, called: $(cat "$stand_ins/called" 2>/dev/null)"
        echo "$output"
        ((++failures))
    else
        ((++passes))
    fi
    rm -f "$stand_ins/called"
}

check 0 "Usage: scripts/run" --help
check 0 "Usage: scripts/run" --screen 1080x1920 -h
check 2 "Unknown option '--bogus'" --bogus
check 2 "Unknown option 'extra'" extra
check 2 "--density wants a value" --density
check 2 "--screen wants a size" --screen 1080x200 --help
check 2 "--screen wants a size" --screen=big
check 2 "--density wants a whole number" --density 1001
check 2 "--server wants an http or https address" --server ftp://praxis.example
check 2 "--camera-file wants an existing file" --camera-file "$stand_ins/none.jpg"

# The script refuses a server address just as the app does, in the app's words, and takes what the app takes.
# A density of 0 follows, which both refuse once they have taken the address.
verdict() {
    grep -oE -- "--(server|density) wants .*" <<<"$1" | sed -e 's/ See scripts\/run --help\.$//' -e 's/^--density wants.*/taken/'
}
while read -r address; do
    app=$(verdict "$(QT_QPA_PLATFORM=offscreen "$program" --server "$address" --density 0 2>&1)")
    script=$(verdict "$(PATH=$stand_ins:$PATH DISPLAY=:99 bash "$source_folder/scripts/run" --server "$address" --density 0 2>&1)")
    if [[ -z $app || $script != "$app" || -e $stand_ins/called ]]; then
        echo "FAIL: --server '$address': the app says '$app', the script '$script'"
        ((++failures))
    else
        ((++passes))
    fi
    rm -f "$stand_ins/called"
done <<'EOF'
https://praxis.example
https://praxis.example:8443/wendrix
HTTPS://Praxis.Example
http://127.0.0.1
http://127.0.0.1:8480
http://127.8.0.1/wendrix
http://localhost:8480
http://LOCALHOST
http://[::1]:8480
http://[0:0:0:0:0:0:0:1]
http://[::ffff:127.0.0.1]
http://[::2]
http://[::1:]
http://127.1
http://0x7f.0.0.1
http://2130706433
http://0127.0.0.1
http://127.300.0.1
http://127.0.0.1:
http://localhost.
http://example.org
http://192.168.1.10:8480
http://localhost.praxis.example
https://user:pw@praxis.example
https://anna@praxis.example
http://anna:geheim@127.0.0.1
https://anna:geheim@
ftp://praxis.example
ftp://anna:geheim@praxis.example
https://anna@home:geheim@praxis.example
https://anna:geheim@praxis example

garbage
praxis.example
https://
https://praxis.example?page=1
https://praxis.example#top
https://praxis example
http://localhost:99999
EOF

# Every option of the app is offered by the script, with the same value name.
help=$(bash "$source_folder/scripts/run" --help)
while read -r option; do
    if [[ $help != *"$option"* ]]; then
        echo "FAIL: scripts/run --help lacks $option"
        ((++failures))
    else
        ((++passes))
    fi
done < <(QT_QPA_PLATFORM=offscreen "$program" --help | grep -oE -- '--[a-z-]+( <[A-Za-z]+>)?')

echo "$passes passed, $failures failed"
((failures == 0))
