#!/usr/bin/env bash
# Watches the windowed client standing in the demo world's meadow: starts a virtual X server,
# the demo server and the client in a 1024x600 window, walks the first start into the world
# (the download button, the start menu, the character list), then samples the client's
# resident memory and CPU every EVERY seconds for SECONDS seconds, one line per sample:
#   seconds  RSS-MB  CPU-%-of-a-core-since-the-last-sample
# and a last line with the first and last figure. It judges nothing; it gives figures.
#
# usage (from the project's root, after ./run or ./test has built build/release):
#   tools/window-watch.sh [--seconds N] [--every S] [--client BIN] [--out DIR] [--resize WxH]
#                         [-- CLIENT_ARGS...]
# (--resize: the window is given that size once in the world, before the first sample)
set -euo pipefail
seconds=60 every=10 bin=build/release/rpg-client out=build/watch resize=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --every) every="$2"; shift 2 ;;
    --client) bin="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --resize) resize="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option: $1"; exit 2 ;;
  esac
done
[[ "$seconds" =~ ^[0-9]+$ && "$every" =~ ^[1-9][0-9]*$ ]] || { echo "--seconds and --every take whole seconds"; exit 2; }
[[ -z "$resize" || "$resize" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "--resize takes WxH"; exit 2; }
peer=build/release/tools/peer/rpg-peer
for f in "$bin" "$peer"; do [ -x "$f" ] || { echo "missing $f (build the release tree first)"; exit 1; }; done
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "missing $tool (tools/deps.sh test)"; exit 1; }; done
mkdir -p "$out"; out=$(cd "$out" && pwd); rm -rf "$out/data"
disp=$((500 + RANDOM % 300)); port=$((21000 + RANDOM % 11000))  # the peer takes ports up to 32767
Xvfb ":$disp" -screen 0 1280x800x24 -nolisten tcp >"$out/xvfb.log" 2>&1 & xvfb=$!
"$peer" --port "$port" --script tools/peer/demo.peer --files build/release/assets >"$out/server.log" 2>&1 & server=$!
client=""
trap 'kill $client $server $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$disp" SDL_AUDIODRIVER=dummy
for _ in $(seq 1 100); do grep -q listening "$out/server.log" 2>/dev/null && break; sleep 0.1; done
"$bin" --server "127.0.0.1:$port" --data-dir "$out/data" --window 1024x600 "$@" >"$out/client.log" 2>&1 &
client=$!
sleep 4
win=$(xdotool search --pid "$client" 2>/dev/null | tail -n 1)
[ -n "$win" ] || { echo "no window (see $out/client.log)"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 512)) $((Y + 416)) click 1; sleep 4   # the start-download button
xdotool key Return; sleep 3                                     # the start menu
xdotool key Return; sleep 8                                     # the character list: into the meadow
if [ -n "$resize" ]; then xdotool windowsize "$win" "${resize%x*}" "${resize#*x}"; sleep 2; fi
hz=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$client/stat"; }
rss() { awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$client/status"; }
first=$(rss); last=$first; c0=$(cpu); t=0
echo "0 $first -"
while [ "$t" -lt "$seconds" ]; do
  sleep "$every"; t=$((t + every))
  kill -0 "$client" 2>/dev/null || { echo "the client ended (see $out/client.log)"; exit 1; }
  c1=$(cpu); last=$(rss)
  echo "$t $last $(( (c1 - c0) * 100 / hz / every ))"
  c0=$c1
done
echo "RSS $first -> $last MB over $seconds s"
