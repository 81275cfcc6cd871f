#!/usr/bin/env bash
# The windowed client's resident memory must stay flat while the player stands in the demo
# world: a real window under a virtual X server, the demo server with its timers eight times
# as fast (a boss notice every 5 s, fireworks every 7.5 s, Bo's skills, the chat lines), the
# first start walked into the meadow by real key and pointer events, a warm-up, then a fixed
# number of ticks. It fails when the resident memory grows by more than LIMIT_KB over those
# ticks. It wants an optimised build: the sanitizers' allocator moves the resident figure by
# megabytes either way and tells a growing client from a flat one no better than chance.
#
# usage (from the project's root): tests/xvfb/resident-memory.sh CLIENT PEER ASSETS
set -euo pipefail
client_bin="$1" peer_bin="$2" assets="$3"
LIMIT_KB=$((5 * 1024))
# The heap's high-water mark settles about two and a half minutes into the world (the first
# rounds of notice rows, labels, effects and fireworks leave the heap's free space where the
# next rounds fit); until then a flat client's resident figure still climbs by some 3 MB.
WARM_UP_SECONDS=150
MEASURED_TICKS=7500  # 150 s at 50 ticks a second: 30 boss notices, 20 fireworks
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "resident memory: $tool is missing (tools/deps.sh test)"; exit 1; }
done
work="$(mktemp -d)"
xvfb="" server="" client=""
cleanup() {
  for pid in $client $server $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "resident memory: $1"
  [ -f "$work/client.log" ] && tail -n 20 "$work/client.log"
  exit 1
}

# The demo world with every timer (`every MS` and its `from MS`) divided by 8.
awk '$1 == "every" { $2 = int($2 / 8); if ($3 == "from") $4 = int($4 / 8) } { print }' tools/peer/demo.peer \
  >"$work/fast.peer"

display=""
for n in $(seq $((600 + RANDOM % 200)) 899); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
port=$((21000 + RANDOM % 11000))  # the peer takes ports up to 32767
"$peer_bin" --port "$port" --script "$work/fast.peer" --files "$assets" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 100); do grep -q listening "$work/server.log" 2>/dev/null && break; sleep 0.1; done
grep -q listening "$work/server.log" || fail "the demo server did not start: $(tail -n 3 "$work/server.log")"
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

# Ticks for the walk in and the warm-up at most (the window's first start takes about 20 s),
# then the measured ones; the client quits by itself after them.
"$client_bin" --server "127.0.0.1:$port" --data-dir "$work/data" --window 1024x600 \
  --ticks $(( (60 + WARM_UP_SECONDS) * 50 + MEASURED_TICKS )) >"$work/client.log" 2>&1 &
client=$!
started=$SECONDS
win=""
for _ in $(seq 1 60); do
  win=$(xdotool search --pid "$client" 2>/dev/null | tail -n 1) || true
  [ -n "$win" ] && break
  sleep 0.5
done
[ -n "$win" ] || fail "no window"
# Each step waits for the request that shows the client took it, as a player waits for
# the screen to change; a click the first screen was not ready for is given again.
seen() { grep -q -- "$1" "$work/server.log"; }
wait_for() {  # wait_for TEXT SECONDS: until the server's log shows TEXT
  local i
  for i in $(seq 1 $(( $2 * 4 ))); do seen "$1" && return 0; sleep 0.25; done
  return 1
}
wait_for "received -29" 30 || fail "the client did not connect"
sleep 4
xdotool windowmove "$win" 0 0; xdotool windowfocus --sync "$win" 2>/dev/null || true; sleep 0.5
for _ in 1 2 3; do                                               # the start-download button
  xdotool mousemove --window "$win" 512 416 click 1
  wait_for "received -74 \[03\]" 10 && break
done
seen "received -74 \[03\]" || fail "the data pack was not downloaded"
sleep 3
xdotool key Return                                               # the start menu: as a guest
wait_for "received -38 \[\]" 20 || fail "the start menu did not open the character list"
sleep 3
xdotool key Return                                               # the character list
wait_for "entered meadow" 20 || fail "the character did not reach the meadow"
sleep "$WARM_UP_SECONDS"
kill -0 "$client" 2>/dev/null || fail "the client ended during the warm-up"
rss() { awk '/VmRSS/ {print $2}' "/proc/$client/status" 2>/dev/null; }
# The measured ticks begin where the walk in and warm-up end; the client runs them, then quits.
walked=$(( SECONDS - started ))
[ "$walked" -lt $((60 + WARM_UP_SECONDS)) ] || fail "the walk into the world took $walked s"
# The baseline is the highest of the first BASELINE_SAMPLES seconds. Here the client's heap
# swings by some 5 MB in a round of about a minute (3,000 frames; its own clocks keep notice
# rows and labels for their time whatever the server's pace) as rows, labels, effects and
# fireworks come and go, and the resident figure keeps the highest the heap has been: a
# baseline taken over part of a round counted the rest of that round's swing as growth.
# A client that keeps growing still passes the limit within the ticks after it.
BASELINE_SAMPLES=60
first=0
most=0
samples=0
while kill -0 "$client" 2>/dev/null; do
  now=$(rss)
  [ -n "$now" ] || break
  if [ "$samples" -lt "$BASELINE_SAMPLES" ]; then
    [ "$now" -gt "$first" ] && first=$now
  fi
  [ "$now" -gt "$most" ] && most=$now
  samples=$((samples + 1))
  sleep 1
done
wait "$client" || fail "the client ended with a failure"
client=""
grew=$(( most - first ))
echo "resident memory: $((first / 1024)) MB at most in the first $BASELINE_SAMPLES s after the warm-up, at most $((most / 1024)) MB over the next" \
  "$MEASURED_TICKS ticks and more ($samples samples): +$grew KB (limit $LIMIT_KB KB)"
[ "$samples" -ge $(( MEASURED_TICKS / 50 / 2 )) ] || fail "too few samples: the client quit early"
[ "$grew" -le "$LIMIT_KB" ] || fail "grew by $grew KB"
