#!/usr/bin/env bash
# Watches the windowed client in the demo world's meadow: starts a virtual X server, the demo
# server and the client in a 1024x600 window, walks the first start into the world (the
# download button, the start menu, the character list), then samples the client's resident
# memory and CPU every EVERY seconds for SECONDS seconds, one line per sample:
#   seconds  RSS-MB  CPU-%-of-a-core-since-the-last-sample
# and a last line with the first and last figure. It judges nothing; it gives figures.
#
# With --soak it is the long soak in a real window instead: after the walk in it stands IDLE
# seconds (the "idle" CPU), then gives the window SECONDS seconds of seeded random input by
# xdotool, the same mix as the headless MainRoadSoakTest (keys held and tapped, taps on the
# world and on the buttons along the bottom, the assist's letter keys, chat lines typed and
# sent, the side panel opened and used by keys), sampling RSS and CPU every second ("busy").
# It keeps away from the ways out a player chooses as that test does: the demo server sends
# no server item list (no Quit), and on the panel's options tab (log out, new login) the one
# key is Left. It keeps a screenshot every SHOTS seconds, prints the figures and judges:
# it fails when the RSS's level (a minute's median) grows by more than 5 MB after the
# warm-up, when a message was dropped, or when the client died or left the world.
#
# usage (from the project's root, after ./run or ./test has built build/release):
#   tools/window-watch.sh [--seconds N] [--every S] [--client BIN] [--out DIR] [--resize WxH]
#                         [-- CLIENT_ARGS...]
#   tools/window-watch.sh --soak [--seconds N] [--idle N] [--warm-up N] [--seed N] [--shots N]
#                         [--client BIN] [--out DIR] [-- CLIENT_ARGS...]
# (--resize: the window is given that size once in the world, before the first sample;
#  --seed: the inputs' seed, else RPG_SOAK_SEED, else the headless soak's own)
set -euo pipefail
seconds=60 every=10 bin=build/release/rpg-client out="" resize="" soak=0
idle=60 warm_up=150 seed="${RPG_SOAK_SEED:-20261230}" shots=300
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --every) every="$2"; shift 2 ;;
    --client) bin="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --resize) resize="$2"; shift 2 ;;
    --soak) soak=1; shift ;;
    --idle) idle="$2"; shift 2 ;;
    --warm-up) warm_up="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --shots) shots="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option: $1"; exit 2 ;;
  esac
done
for n in "$seconds" "$idle" "$warm_up" "$seed"; do
  [[ "$n" =~ ^[0-9]+$ ]] || { echo "--seconds, --idle, --warm-up and --seed take whole numbers"; exit 2; }
done
[[ "$every" =~ ^[1-9][0-9]*$ && "$shots" =~ ^[1-9][0-9]*$ ]] || { echo "--every and --shots take whole seconds"; exit 2; }
[[ -z "$resize" || "$resize" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "--resize takes WxH"; exit 2; }
# The soak's probes of the side panel read pixels where the 1024x600 window draws it.
[[ "$soak" = 0 || -z "$resize" ]] || { echo "--soak keeps the 1024x600 window: no --resize"; exit 2; }
[ -n "$out" ] || { [ "$soak" = 1 ] && out=build/soak || out=build/watch; }
peer=build/release/tools/peer/rpg-peer
for f in "$bin" "$peer"; do [ -x "$f" ] || { echo "missing $f (build the release tree first)"; exit 1; }; done
tools=(Xvfb xdotool); [ "$soak" = 0 ] || tools+=(import)
for tool in "${tools[@]}"; do command -v "$tool" >/dev/null || { echo "missing $tool (tools/deps.sh test)"; exit 1; }; done
mkdir -p "$out"; out=$(cd "$out" && pwd); rm -rf "$out/data" "$out"/soak-*.png
script=tools/peer/demo.peer
if [ "$soak" = 1 ]; then
  # The server item list's second command ends the game connection, as a player may ask;
  # random keys and taps can reach it, and the soak wants the client to stay.
  grep -v '^on -103 ' tools/peer/demo.peer >"$out/soak.peer"
  script="$out/soak.peer"
fi
disp=$((500 + RANDOM % 300)); port=$((21000 + RANDOM % 11000))  # the peer takes ports up to 32767
Xvfb ":$disp" -screen 0 1280x800x24 -nolisten tcp >"$out/xvfb.log" 2>&1 & xvfb=$!
"$peer" --port "$port" --script "$script" --files build/release/assets >"$out/server.log" 2>&1 & server=$!
client="" inputs="" watcher=""
trap 'kill $inputs $watcher $client $server $xvfb 2>/dev/null || true' EXIT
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
grep -q "entered meadow" "$out/server.log" || { echo "the character did not reach the meadow (see $out)"; exit 1; }
if [ -n "$resize" ]; then xdotool windowsize "$win" "${resize%x*}" "${resize#*x}"; sleep 2; fi
hz=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$client/stat"; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$client/status"; }  # in KB
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
now() { echo "${EPOCHREALTIME/./}"; }  # microseconds

# sample PHASE SECONDS STEP [UNTIL]: a line "t RSS-MB CPU-%" every STEP seconds for SECONDS
# seconds (or while the process UNTIL runs), the KB figures kept in $out/PHASE.samples;
# fails when the client ends or (in the soak) leaves the world.
sample() {
  local phase=$1 span=$2 step=$3 until=${4:-} t=0 c0 c1 w0 w1 kb pct start next_shot=0
  : >"$out/$phase.samples"
  c0=$(cpu); w0=$(now); start=$w0
  while if [ -n "$until" ]; then kill -0 "$until" 2>/dev/null; else [ "$t" -lt "$span" ]; fi; do
    sleep "$step"
    kill -0 "$client" 2>/dev/null || { echo "the client ended (see $out/client.log)"; return 1; }
    c1=$(cpu); w1=$(now); kb=$(rss)
    t=$(( (w1 - start + 500000) / 1000000 ))
    pct=$(awk -v c=$((c1 - c0)) -v hz="$hz" -v us=$((w1 - w0)) 'BEGIN {printf "%.1f", c * 100 / hz / (us / 1e6)}')
    echo "$t $kb $pct" >>"$out/$phase.samples"
    echo "$t $(mb "$kb") $pct"
    c0=$c1; w0=$w1
    if [ "$soak" = 1 ]; then
      [ -s "$out/left.log" ] && { echo "the client left the world at $t s of $phase:"; cat "$out/left.log"; return 1; }
      if [ "$phase" = busy ] && [ "$t" -ge "$next_shot" ]; then
        import -window "$win" "$out/soak-$(printf %04d "$t").png" 2>/dev/null || true
        next_shot=$((t + shots))
      fi
    fi
  done
}

if [ "$soak" = 0 ]; then
  first=$(rss)
  echo "0 $(mb "$first") -"
  sample watch "$seconds" "$every"
  echo "RSS $(mb "$first") -> $(mb "$(rss)") MB over $seconds s"
  exit 0
fi

# ---- the soak ----

# Leaving the world shows on the server's side: the connection ends ("gone", "closed"), a
# new one comes, the character list is asked for again, or the server could not answer.
tail -n 0 -F --pid="$server" "$out/server.log" 2>/dev/null |
  grep --line-buffered -E '^client [0-9]+: (gone|closed)$|^client [1-9][0-9]* connected|received -38 \[\]|^client [0-9]+: MISMATCH|^MISMATCH|dropped the client|refused a client' \
  >"$out/left.log" &
watcher=$!

# The side panel seen in the window: its tab strip (a row through the tabs, at 1024x600) and
# its right edge. The chosen tab is green, the others yellow; the options tab is the last.
# The window shows an input a frame or more after it was given (several under load), and a
# look too soon after a Left into the options tab would let the next Return or tap fire one
# of its rows: each look waits until SETTLE microseconds have passed since the last input.
SETTLE=120000
last_input=0
settle() { local wait=$(( last_input + SETTLE - $(now) )); [ "$wait" -le 0 ] || sleep "0.$(printf %06d "$wait")"; }
on_options_tab() {
  settle
  import -window "$win" -crop 352x1+0+108 +repage txt:- 2>/dev/null | awk -F'[:,]' '
    /srgb\(103,216,135\)/ { if (green == "") green = $1 + 0 }
    /srgb\(254,239,175\)/ { yellow = $1 + 0 }
    END { exit !(green != "" && (yellow == "" || yellow < green)) }'
}
panel_shown() {
  settle
  [ "$(import -window "$win" -crop 1x480+350+100 +repage -format '%k %[pixel:p{0,0}]' info: 2>/dev/null)" = "1 srgb(102,68,0)" ]
}

# The chat lines: plain chat, the travel word, and every assist word of the chat table (a
# prefix word with a number), read from the client's own tables. The time-scale word is
# left out: it changes how many ticks a frame runs.
word() { sed -n "s/.*$1 = \"\([^\"]*\)\".*/\1/p" "$2"; }
chat_lines=("hello meadow" "" "   " "a line of forty characters or so, typed in"
            "$(word TRAVEL_WORD src/assist/MapTravel.h) $(awk '/SECOND_MAP =/ {print $6 + 0}' tests/support/DemoScript.h)"
            "$(word PICK_WORD src/assist/AutoTrainTexts.h)")
while IFS= read -r line; do chat_lines+=("$line"); done < <(
  sed -n 's/^ *{"\([^"]*\)", Match::\([A-Za-z]*\)}.*/\1 \2/p' src/assist/AssistTexts.h |
  awk '$1 != "/timescale" { w = substr($0, 1, length($0) - length($NF) - 1); print ($NF == "Equal" ? w : w "3") }')
[ "${#chat_lines[@]}" -gt 30 ] || { echo "the assist's chat words were not found"; exit 1; }

# The soak's inputs until DEADLINE (microseconds), one roll a tick (20 ms) as in the headless
# soak; each input is noted in $out/inputs.log after the milliseconds since the soak began.
keys=(Up Down Left Right Return space 1 2 3 5 a Tab)
panel_keys=(Up Down Left Right Return)
letters=abcdefghijklmnopqrstuvwxyz
tick() { sleep 0.02; }
# input ARGS: an xdotool command, its time kept for settle.
input() { xdotool "$@"; last_input=$(now); }
note() { echo "$(( ($(now) - began) / 1000 )) $*"; }
tap() { input mousemove --window "$win" "$1" "$2" mousedown 1; tick; input mouseup 1; }
soak_inputs() {
  local deadline=$1 held="" roll x y line key moves i began
  began=$(now)
  RANDOM=$seed
  while [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do
    roll=$((RANDOM % 1000))
    if [ "$roll" -lt 148 ] && on_options_tab; then
      # Away from the options tab's ways out: whatever was held goes up, Left tabs away.
      [ -z "$held" ] || input keyup "$held"
      held=""
      note "off the options tab"
      input key Left; tick
    elif [ "$roll" -lt 60 ]; then
      [ -z "$held" ] || input keyup "$held"
      held=${keys[RANDOM % ${#keys[@]}]}
      note "hold $held"
      input keydown "$held"
    elif [ "$roll" -lt 100 ] && [ -n "$held" ]; then
      input keyup "$held"
      held=""
    elif [ "$roll" -lt 130 ]; then
      # A tap on the world, above the buttons along the bottom.
      x=$((RANDOM % 1024)) y=$((RANDOM % 400))
      note "tap $x,$y"; tap "$x" "$y"
    elif [ "$roll" -lt 136 ]; then
      # A tap anywhere on the lower third: the skill bar, the exit and assist buttons.
      x=$((RANDOM % 1024)) y=$((400 + RANDOM % 200))
      note "low tap $x,$y"; tap "$x" "$y"
    elif [ "$roll" -lt 141 ]; then
      # A shortcut letter: the assist's switches and menus.
      key=${letters:RANDOM % 26:1}
      note "letter $key"; input key "$key"
    elif [ "$roll" -lt 144 ]; then
      # A chat line: r opens the box, the line is typed and sent.
      line=${chat_lines[RANDOM % ${#chat_lines[@]}]}
      note "chat '$line'"
      input key r; sleep 0.06
      [ -z "$line" ] || input type --delay 20 -- "$line"
      sleep 0.04; input key Return; tick
    elif [ "$roll" -lt 148 ]; then
      # The side panel: Return opens it (it slides in), a few moves and choices by keys, then F2.
      note "panel"
      input key Return; sleep 0.15
      moves=$((1 + RANDOM % 6))
      for ((i = 0; i < moves; i++)); do
        key=${panel_keys[RANDOM % ${#panel_keys[@]}]}
        # The options tab's last rows log out and start a new login, and Up from its first
        # row reaches them: there every key tabs away, so its selection stays.
        if on_options_tab; then key=Left; fi
        note "panel key $key"
        input key "$key"; tick; tick
      done
      sleep 0.4  # the panel's open guard, 20 ticks
      # Closed on the options tab the panel would open on it next time, a Return or a tap
      # away from its rows: it is closed on the tab after it.
      if on_options_tab; then note "off the options tab"; input key Left; tick; fi
      # F2 only closes the panel here: in the world it is a soft key.
      if panel_shown; then input key F2; fi
    fi
    tick
  done
  [ -z "$held" ] || input keyup "$held"
}

xdotool windowfocus "$win" 2>/dev/null || true
echo "standing for $idle s (idle)"
sample idle "$idle" 1
echo "$seconds s of soak input (seed $seed; warm-up: the first $warm_up s)"
: >"$out/load.samples"
soak_inputs $(( $(now) + seconds * 1000000 )) >"$out/inputs.log" 2>&1 &
inputs=$!
( while kill -0 "$inputs" 2>/dev/null; do cut -d' ' -f1 /proc/loadavg >>"$out/load.samples"; sleep 10; done ) &
status=0
sample busy "$seconds" 1 "$inputs" || status=1
if [ "$status" = 1 ]; then echo "last inputs:"; tail -n 30 "$out/inputs.log"; kill "$inputs" 2>/dev/null || true; fi
wait "$inputs" 2>/dev/null || true
inputs=""
import -window "$win" "$out/soak-end.png" 2>/dev/null || true
sleep 2  # the server's last lines
kill "$watcher" 2>/dev/null || true; watcher=""

# ---- the figures ----
# RSS: the first figure of the soak, the figure after the warm-up, the last and the highest.
# The client gives freed heap back to the system, so the figure falls after a burst of large
# short-lived buffers as well as rising with it: a level is the median of a minute of
# samples, and the growth is the level of the last minute less the level of the minute after
# the warm-up. The highest peak over the warm-up's level is printed beside it.
awk -v warm="$warm_up" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  NR == 1 { first = $2 }
  $1 > warm && $1 <= warm + 60 { early[++ne] = $2 }
  $1 > warm + 60 && $2 > later { later = $2 }
  $2 > most { most = $2 }
  { rss[++nr] = $2; last = $2; cpu += $3; n++; if ($3 > cpumax) cpumax = $3 }
  END {
    if (!ne || nr < ne + 60) { print "RSS: the soak ended before a minute after its warm-up"; exit 1 }
    base = median(early, ne)
    for (i = nr - 59; i <= nr; i++) tail[i - nr + 60] = rss[i]
    level = median(tail, 60)
    if (!later) later = base
    printf "RSS MB: first %.1f, after warm-up %.1f, last minute %.1f, last %.1f, highest %.1f; growth after warm-up %+.1f MB (limit 5; highest peak %+.1f)\n",
      first / 1024, base / 1024, level / 1024, last / 1024, most / 1024, (level - base) / 1024, (later - base) / 1024
    printf "CPU %% of a core, busy: mean %.1f, max %.1f (%d samples)\n", cpu / n, cpumax, n
    exit (level - base > 5 * 1024)
  }' "$out/busy.samples" || status=1
awk '{ s += $3; n++; if ($3 > m) m = $3 } END { printf "CPU %% of a core, idle: mean %.1f, max %.1f (%d samples)\n", s / n, m, n }' \
  "$out/idle.samples"
awk '{ s += $1; n++; if ($1 > m) m = $1 } END { if (n) printf "load average (1 min) during the soak: mean %.2f, max %.2f\n", s / n, m }' \
  "$out/load.samples"
# A dropped message: the client logs each message its handler could not read ("message N
# dropped: ...", as the demo road test counts them), and a line for errors it did not log
# past its budget, which may hide one; the server logs a reply it could not send.
dropped=$(grep -cE 'dropped|more errors were not logged' "$out/client.log" || true)
unsent=$(grep -cE '^(client [0-9]+: )?MISMATCH' "$out/server.log" || true)
echo "dropped messages: $dropped in the client's log, $unsent unsent in the server's log" \
  "($(grep -c '^\[error\]' "$out/client.log" || true) error lines in all)"
grep -E 'dropped|more errors were not logged' "$out/client.log" | sort | uniq -c | sort -rn | head -n 10 || true
[ "$dropped" = 0 ] && [ "$unsent" = 0 ] || status=1
[ ! -s "$out/left.log" ] || { echo "the client left the world:"; cat "$out/left.log"; status=1; }
echo "inputs: $(grep -c '' "$out/inputs.log") ($(grep -c ' panel$' "$out/inputs.log") panel, $(grep -c ' chat ' "$out/inputs.log") chat," \
  "$(grep -c 'off the options tab' "$out/inputs.log") off the options tab); screenshots in $out"
[ "$status" = 0 ] && echo "soak: passed" || echo "soak: FAILED"
exit "$status"
