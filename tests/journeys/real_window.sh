#!/usr/bin/env bash
# real_window.sh BIN: starts the real programs in a real window and clicks from the map into a feed. Needs a display.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
# Graphics drivers keep memory to the end; the other tests look for leaks.
export ASAN_OPTIONS=detect_leaks=0

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for() {
  local deadline=$((SECONDS + 100))
  until "${@:2}" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || { echo "Gave up waiting for $1" && cat "$work"/*.log && exit 1; }
    sleep 0.5
  done
}
answered() { grep -q "$1.* 200" "$work/server.log"; }

"$bin/tirvo-devserver" --port 0 --data-dir "$work/server" --cheap-hashes --log-requests >"$work/server.log" 2>&1 &
wait_for "the server" grep -q "listening on" "$work/server.log"
"$bin/tirvo" --server "$(sed -n 's/^listening on //p' "$work/server.log")" --data-dir "$work/app" >"$work/app.log" 2>&1 &
app=$!
wait_for "the pins" answered /Pins
window=$(xdotool search --onlyvisible --name '^Tirvo$')
eval "$(xdotool getwindowgeometry --shell "$window")"

# click X Y: in thousandths of the window.
click() { xdotool mousemove --window "$window" $((WIDTH * $1 / 1000)) $((HEIGHT * $2 / 1000)) click 1; }

open_feed() {
  click 521 647 # a pin of the first view
  sleep 1
  answered /Feed
}
wait_for "the landmark's picture" answered /media/
sleep 2
click 500 963 # "Skip" on the tutorial
wait_for "the feed's posts" open_feed
wait_for "the feed to report that it is open" answered /UsageEvents

kill -0 $app
! grep -E 'qrc:/|Sanitizer|runtime error|tirvo.exception' "$work/app.log"
