#!/usr/bin/env bash
# Takes a screenshot of each page of the real program under a virtual X
# server, into docs/screenshots/ (or the folder given), with an empty data
# folder and the device-service stand-in beside it.
# Usage: scripts/screenshots.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
mkdir -p "$out"
program=build/program/brontel-config
devsvc=build/program/brontel-devsvc
[ -x "$program" ] || ./scripts/build.sh build

work=$(mktemp -d)
fdfile="$work/display"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$fdfile")"

"$devsvc" </dev/null >"$work/devsvc.log" 2>&1 &
pids+=($!)
"$program" >/dev/null 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Brontel gaming mouse$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
read -r wx wy < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

# Clicks the centre of a window rectangle (left top right bottom), then
# moves the pointer off the window so no hover look is captured.
click() {
  xdotool mousemove $((wx + ($1 + $3) / 2)) $((wy + ($2 + $4) / 2)) click 1
  sleep 0.3
  xdotool mousemove 1200 780
  sleep 0.3
}
shoot() {
  import -window root -crop "900x660+${wx}+${wy}" +repage "$out/$1.png"
  echo "$out/$1.png"
}

sleep 0.5
shoot home
click 91 259 219 290 && shoot buttons && click 780 511 858 536
click 706 378 834 409 && shoot macro && click 779 510 858 535
click 706 259 834 290 && shoot lighting && click 779 510 858 535
click 91 378 219 409 && shoot performance && click 779 510 858 535
