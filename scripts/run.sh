#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program from build/program.
# When no device service is listening, the device-service stand-in runs
# beside it, so every change the program announces shows up in a terminal
# line. Without a display the program runs on a virtual X server instead:
# a screenshot of the screen is saved, its path printed, and the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh build
program=build/program/brontel-config
devsvc=build/program/brontel-devsvc

xvfb_pid=""
program_pid=""
devsvc_pid=""
fdfile=""
cleanup() {
  for pid in $program_pid $devsvc_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "$fdfile" ] && rm -f "$fdfile"
  return 0
}
trap cleanup EXIT

# The stand-in ends at once by itself when a device service already serves
# its title; then the real one gets the messages.
start_devsvc() {
  "$devsvc" </dev/null >"$1" 2>&1 &
  devsvc_pid=$!
  sleep 0.2
  if ! kill -0 "$devsvc_pid" 2>/dev/null; then
    wait "$devsvc_pid" 2>/dev/null || true
    devsvc_pid=""
    echo "A device service is already running; the stand-in is not started."
  fi
}

if [ -n "${DISPLAY:-}" ]; then
  start_devsvc /dev/stdout
  [ -n "$devsvc_pid" ] && echo "Device-service stand-in running: its lines follow."
  "$program"
  exit 0
fi

echo "No display (\$DISPLAY is empty): running on a virtual X server and saving a screenshot."
shot="$PWD/build/screenshot.png"
devlog="$PWD/build/devsvc.log"
fdfile=$(mktemp)

# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
[ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"

start_devsvc "$devlog"
"$program" >/dev/null &
program_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Brontel gaming mouse$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 0.5

import -window root "$shot"
echo "Screenshot: $shot"
[ -n "$devsvc_pid" ] && echo "Device-service stand-in lines: $devlog"
exit 0
