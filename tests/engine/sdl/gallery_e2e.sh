#!/bin/sh
# The real window, end to end: starts `tessera --gallery` under a virtual X
# server, clicks its button with xdotool where the gallery says the button is,
# and waits for the click to come back in the game's log.
#
#   gallery_e2e.sh path/to/tessera
#
# Exit 0 on success, 77 when xvfb-run or xdotool is missing (CTest skips), 1 on failure.
set -eu

if [ "${1:-}" = "--inside" ]; then
    tessera="$2"
    work="$3"
    log="$work/console.log"
    # The tests' environment asks for SDL's dummy driver; this test wants the real X one.
    env -u SDL_VIDEODRIVER "$tessera" --gallery --data-dir "$work" --frames 3600 >"$log" 2>&1 &
    game=$!
    # Waited for, so the folder is removed only once nothing writes into it any more.
    trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true' EXIT

    . "$(dirname "$0")/../../support/wait_for.sh"

    wait_for "Gallery button at "
    window=$(xdotool search --sync --onlyvisible --name "Tessera gallery" | head -n 1)
    # "Gallery button at X Y W H": window points from the window's top left.
    set -- $(grep "Gallery button at " "$log" | tail -n 1 | sed 's/.*Gallery button at //')
    x=$(( $1 + $3 / 2 ))
    y=$(( $2 + $4 / 2 ))
    echo "gallery_e2e: clicking window $window at $x $y"
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.2
    xdotool click 1
    wait_for "Gallery button clicked 1"
    grep -q "First frame presented" "$log"
    # Xvfb has no GPU: its OpenGL, when it has one, is a software rasterizer.
    grep -q "Renderer: software" "$log"
    grep "First frame presented\|Renderer:" "$log" | sed 's/^/gallery_e2e: /'
    echo "gallery_e2e: the click arrived"
    exit 0
fi

tessera="${1:?usage: gallery_e2e.sh path/to/tessera}"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "gallery_e2e: xvfb-run or xdotool is missing; skipped" >&2
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tessera-e2e-XXXXXX")
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" sh "$0" --inside "$tessera" "$work"
