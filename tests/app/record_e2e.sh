#!/bin/sh
# A game played in the real window, end to end: starts `tessera` under a
# virtual X server with the tutorial done, drags pieces with xdotool where the
# game says its board is, quits as the system would, and checks the game's
# own seed-and-actions record of it with `--replay FILE --verify`: it must
# replay to the board and score the game ended with, and the same record with
# its pick-ups taken out must not.
#
#   record_e2e.sh path/to/tessera
#
# Exit 0 on success, 77 when xvfb-run or xdotool is missing (CTest skips), 1 on failure.
set -eu

if [ "${1:-}" = "--inside" ]; then
    tessera="$2"
    work="$3"
    log="$work/console.log"
    mkdir -p "$work/data"
    printf '%s' '{"Consumables":"{\"TutorialComplete\":1}","UserInfo":{}}' >"$work/data/save"
    # The tests' environment asks for SDL's dummy driver; this test wants the real X one.
    env -u SDL_VIDEODRIVER "$tessera" --mode endless --new --size 540x960 --data-dir "$work/data" --frames 36000 >"$log" 2>&1 &
    game=$!
    trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true' EXIT

    # A sanitizer build takes its time to lay the board out.
    wait_seconds=30
    . "$(dirname "$0")/../support/wait_for.sh"

    wait_for "Board laid out: "
    # A window that settles its size a moment late lays the board out again; the last place holds.
    sleep 1
    window=$(xdotool search --sync --onlyvisible --name "Tessera" | head -n 1)
    # "cell 0 0 at X Y, cell 1 1 at X Y": rows count down the screen, the bottom row is 9.
    set -- $(grep "Board laid out: " "$log" | tail -n 1 | sed 's/.*cell 0 0 at \([0-9-]*\) \([0-9-]*\), cell 1 1 at \([0-9-]*\) \([0-9-]*\).*/\1 \2 \3 \4/')
    x0=$1
    y0=$2
    dx=$(($3 - $1))
    dy=$(($4 - $2))
    echo "record_e2e: board's first cell at $x0 $y0, cells $dx x $dy apart, window $window"
    # Drags over the lower rows, where the pieces are, each one or two columns
    # sideways: a fixed sequence, so a failure can be run again as it was.
    state=7
    drag=0
    while [ "$drag" -lt 30 ]; do
        state=$(((state * 1103515245 + 12345) % 2147483648))
        row=$((6 + state / 7 % 4))
        column=$((state / 31 % 8))
        step=$((state / 257 % 2 + 1))
        if [ $((state / 4099 % 2)) -eq 0 ]; then step=$((-step)); fi
        to=$((column + step))
        if [ "$to" -lt 0 ] || [ "$to" -gt 7 ]; then to=$((column - step)); fi
        x=$((x0 + column * dx))
        y=$((y0 + row * dy))
        xdotool mousemove --window "$window" "$x" "$y" mousedown 1
        sleep 0.08
        xdotool mousemove --window "$window" $(((x + x0 + to * dx) / 2)) "$y"
        sleep 0.08
        xdotool mousemove --window "$window" $((x0 + to * dx)) "$y"
        sleep 0.08
        xdotool mouseup 1
        sleep 0.25
        drag=$((drag + 1))
    done
    # Quitting as a desktop asks a program to (SDL turns it into a quit): the game keeps its record on the way out.
    kill -TERM "$game"
    wait "$game" || { echo "record_e2e: the game did not end well:" >&2; cat "$log" >&2; exit 1; }
    trap - EXIT

    record=$(ls "$work"/data/last-*.replay 2>/dev/null | tail -n 1)
    if [ -z "$record" ]; then
        echo "record_e2e: the game kept no record of its game:" >&2
        ls -la "$work/data" >&2
        cat "$log" >&2
        exit 1
    fi
    drops=$(grep -c '"Action":"Drop"' "$record" || true)
    captures=$(grep -c '"Action":"Capture"' "$record" || true)
    echo "record_e2e: $record holds $captures pick-ups and $drops drops"
    if [ "$captures" -lt 1 ] || [ "$drops" -lt 1 ]; then
        echo "record_e2e: the drags never reached the game" >&2
        cat "$record" >&2
        exit 1
    fi
    "$tessera" --replay "$record" --verify --data-dir "$work/data" || { echo "record_e2e: the record does not replay to its game" >&2; exit 1; }
    # Every pick-up turned into a move of no held block: none of the drags happened.
    sed 's/"Action":"Capture","Index":[0-9]*,"DrawnAt":\[[^]]*\],/"Action":"MoveTo",/' "$record" >"$work/changed.replay"
    status=0
    "$tessera" --replay "$work/changed.replay" --verify --data-dir "$work/data" || status=$?
    if [ "$status" -ne 1 ]; then
        echo "record_e2e: the changed record gave exit status $status, not 1 (differs)" >&2
        exit 1
    fi
    echo "record_e2e: the game's record replays to its game, and the changed one does not"
    exit 0
fi

tessera="${1:?usage: record_e2e.sh path/to/tessera}"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "record_e2e: xvfb-run or xdotool is missing; skipped" >&2
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tessera-record-e2e-XXXXXX")
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" sh "$0" --inside "$tessera" "$work"
