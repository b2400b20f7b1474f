# Sourced by the end-to-end scripts: wait_for TEXT waits until the game's
# console log ($log) holds TEXT, for $wait_seconds (15 unless set) at most, and fails (printing the
# log) when the game ($game) ends first or the time runs out.
wait_for() {
    tries=0
    while ! grep -q "$1" "$log"; do
        tries=$((tries + 1))
        if [ "$tries" -gt $((${wait_seconds:-15} * 10)) ] || ! kill -0 "$game" 2>/dev/null; then
            echo "$(basename "$0"): no \"$1\" in the game's log:" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.1
    done
}
