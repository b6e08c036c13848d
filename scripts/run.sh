#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program from build/program.
# Without a display it runs the program on a virtual X server instead, types
# into it, saves a screenshot of the screen, prints its path and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh build
program=build/program/brontel-config

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display (\$DISPLAY is empty): running on a virtual X server and saving a screenshot."
shot="$PWD/build/screenshot.png"
fdfile=$(mktemp)
xvfb_pid=""
program_pid=""
cleanup() {
  for pid in $program_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -f "$fdfile"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
[ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"

"$program" >/dev/null &
program_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Brontel gaming mouse$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 0.3

# Show that the edit field works: type a name and press Apply.
read -r wx wy < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
xdotool mousemove $((wx + 100)) $((wy + 133)) click 1 type "Sniper profile"
xdotool mousemove $((wx + 84)) $((wy + 213)) click 1 mousemove $((wx + 216)) $((wy + 213))
sleep 0.5

import -window root "$shot"
echo "Screenshot: $shot"
