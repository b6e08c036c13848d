#!/usr/bin/env bash
# Takes screenshots of the real program under a virtual X server, into
# docs/screenshots/ (or the folder given), with an empty data folder and the
# device-service stand-in started after the first shot (which shows the line
# about the missing service): each page, the keyboard's focus mark on the
# performance page, the assignment menu with a
# sub-menu open, the key, XShoot and DPI-shift dialogs opened from that menu,
# the macro delay and rename dialogs, the macro name list open over the macro
# page, the save and open forms of the file dialog (the program's own; a
# home folder of its own gives it places), the home page on a 192 dpi
# screen, and the fire-key dialog and the movement editor (which the
# program's window cannot reach here; the helper brontel-dialogshot shows
# them with the same skin).
# Usage: scripts/screenshots.sh [output-folder] [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
build=${2:-build}
mkdir -p "$out"
program=$build/program/brontel-config
devsvc=$build/program/brontel-devsvc
dialogshot=$build/tools/dialogshot/brontel-dialogshot
[ -x "$program" ] && [ -x "$dialogshot" ] || ./scripts/build.sh "$build"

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
export HOME="$work/home"
export BRONTEL_FILE_DIALOG=own
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME/Desktop" "$HOME/Documents" "$HOME/Games"
touch "$HOME/Shared.macro" "$HOME/Sniper.macro" "$HOME/Profiles.prof"

Xvfb -displayfd 3 -screen 0 1920x1400x24 -noreset -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$fdfile")"

"$program" >/dev/null 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Brontel gaming mouse$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
read -r wx wy < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

# The visible windows of process $1 other than window $2, one
# "left top width height" line each.
popups() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    [ "$id" = "$2" ] && continue
    xdotool getwindowgeometry --shell "$id" |
      awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
  done
}
# Waits until the program shows $1 popups; their geometry in $popup_lines,
# sorted from left to right.
popup_lines=""
wait_popups() {
  for _ in $(seq 100); do
    popup_lines=$(popups "$program_pid" "$window" | sort -n)
    [ "$(printf '%s' "$popup_lines" | grep -c .)" = "$1" ] && return 0
    sleep 0.05
  done
  echo "expected $1 popup windows, found: $popup_lines" >&2
  exit 1
}
# Moves the pointer to screen point ($1, $2); clicks it with a third
# argument "click".
at() {
  if [ "${3:-}" = click ]; then xdotool mousemove --sync "$1" "$2" click 1; else xdotool mousemove --sync "$1" "$2"; fi
  sleep 0.3
}
# Clicks the centre of a main-window rectangle (left top right bottom), then
# moves the pointer off the window so no hover look is captured.
click() {
  at $((wx + ($1 + $3) / 2)) $((wy + ($2 + $4) / 2)) click
  xdotool mousemove 1910 1390
  sleep 0.3
}
# Saves the screen rectangle (left top width height) as $5.png.
shoot_rect() {
  import -window root -crop "${3}x${4}+${1}+${2}" +repage -strip "$out/$5.png"
  echo "$out/$5.png"
}
shoot() { shoot_rect "$wx" "$wy" 900 660 "$1"; }

sleep 0.5
shoot no-service
# The line goes once the service runs (the program looks for it every 2 s).
"$devsvc" </dev/null >"$work/devsvc.log" 2>&1 &
pids+=($!)
sleep 2.5
shoot home
click 91 259 219 290 && shoot buttons && click 780 511 858 536
click 706 378 834 409 && shoot macro && click 779 510 858 535
click 706 259 834 290 && shoot lighting && click 779 510 858 535
click 91 378 219 409 && shoot performance
# Twelve Tabs: the top bar's five buttons, the four stages, the X/Y switch,
# the DPI slider, then angle snapping "on".
xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab && sleep 0.3
shoot keyboard-focus && click 779 510 858 535

# ---- the assignment menu and the dialogs it opens ---------------------------
advanced=7  # the menu item whose sub-menu holds the dialogs' functions
# Opens the menu of assignment button 2 and the sub-menu of "Advanced", the
# pointer on sub-menu item $1; sets mx my mw (menu) and sx sy (sub-menu).
open_advanced() {
  at $((wx + 384)) $((wy + 331)) click
  wait_popups 1
  read -r mx my mw _ <<<"$popup_lines"
  local row=$((my + 24 * advanced + 12))
  at $((mx + mw / 2)) "$row"
  wait_popups 2
  read -r sx sy _ < <(printf '%s\n' "$popup_lines" | tail -n1)
  at $((sx + 5)) "$row"
  at $((sx + 40)) $((sy + 24 * $1 + 12))
}
# Chooses sub-menu item $1 of "Advanced"; the dialog's geometry in dx dy dw dh.
open_dialog() {
  open_advanced "$1"
  at $((sx + 40)) $((sy + 24 * $1 + 12)) click
  wait_popups 1
  read -r dx dy dw dh <<<"$popup_lines"
  xdotool mousemove 1910 1390
  sleep 0.3
}
# Clicks the centre of a dialog rectangle (left top right bottom).
in_dialog() { at $((dx + ($1 + $3) / 2)) $((dy + ($2 + $4) / 2)) click; }

click 91 259 219 290
open_advanced 1
# The main window with the menu and the sub-menu, which may reach below it.
read -r ux uy uw uh < <(printf '%s\n' "$wx $wy 900 660" "$popup_lines" |
  awk '{r=$1+$3; b=$2+$4; if (NR==1||$1<l) l=$1; if (NR==1||$2<t) t=$2; if (r>R) R=r; if (b>B) B=b}
       END{print l, t, R-l, B-t}')
shoot_rect "$ux" "$uy" "$uw" "$uh" assignment-menu
at $((wx + 600)) $((wy + 150)) click  # a click beside the menu closes it
wait_popups 0

open_dialog 7 && xdotool key a && sleep 0.3
shoot_rect "$dx" "$dy" "$dw" "$dh" key-dialog && in_dialog 272 252 376 274 && wait_popups 0
open_dialog 6 && shoot_rect "$dx" "$dy" "$dw" "$dh" xshoot-dialog && in_dialog 272 252 376 274 && wait_popups 0
open_dialog 3 && shoot_rect "$dx" "$dy" "$dw" "$dh" dpishift-dialog && in_dialog 275 250 376 275 && wait_popups 0
click 780 511 858 536

# ---- the macro page's dialogs ------------------------------------------------
click 706 378 834 409
click 215 139 265 163                                     # a new macro
click 128 505 227 529                                     # start recording
xdotool keydown a sleep 0.2 keyup a && sleep 0.3
click 244 505 344 529                                     # stop
at $((wx + 230)) $((wy + 183 + 20 + 10))                  # row 1: the delay
xdotool click --repeat 2 --delay 60 1
wait_popups 1
read -r dx dy dw dh <<<"$popup_lines"
xdotool mousemove 1910 1390 && sleep 0.3
shoot_rect "$dx" "$dy" "$dw" "$dh" delay-dialog
xdotool key Escape && wait_popups 0                       # Escape is Cancel
click 319 139 388 163                                     # rename
wait_popups 1
read -r dx dy dw dh <<<"$popup_lines"
shoot_rect "$dx" "$dy" "$dw" "$dh" rename-dialog && in_dialog 272 252 376 274 && wait_popups 0
click 215 139 265 163                                     # a second macro
click 93 141 212 162                                      # the macro name list
wait_popups 1
shoot macro-name-list
read -r dx dy dw dh <<<"$popup_lines"
at $((dx + 30)) $((dy + 11)) click && wait_popups 0       # the first name chosen

# ---- the file dialogs ---------------------------------------------------------
for form in "491 139 568 163 save-dialog" "438 139 488 163 open-dialog"; do
  read -r l t r b name <<<"$form"
  click "$l" "$t" "$r" "$b"
  wait_popups 1
  read -r dx dy dw dh <<<"$popup_lines"
  shoot_rect "$dx" "$dy" "$dw" "$dh" "$name"
  xdotool key Escape && wait_popups 0
done

kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
# ---- the home page on a 192 dpi screen ---------------------------------------------
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
"$program" >/dev/null 2>&1 &
program_pid=$!
pids+=("$program_pid")
big=""
for _ in $(seq 100); do
  big=$(xdotool search --onlyvisible --name "^Brontel gaming mouse$" 2>/dev/null | head -n1 || true)
  [ -n "$big" ] && break
  sleep 0.05
done
[ -n "$big" ] || { echo "the program showed no window at 192 dpi" >&2; exit 1; }
xdotool windowmove --sync "$big" 0 0
sleep 0.8
read -r bw bh < <(xdotool getwindowgeometry --shell "$big" |
  awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')
xdotool mousemove 1910 1390 && sleep 0.3
shoot_rect 0 0 "$bw" "$bh" home-192dpi
kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
xprop -root -remove RESOURCE_MANAGER

# ---- the fire-key dialog and the movement editor --------------------------------
# Shown by the helper: no menu entry opens the first, and a recorded macro
# holds no movement to open the second on. $1 is the helper's dialog, $2 the
# picture's name.
helper_shot() {
  "$dialogshot" "$build/program" "$1" >/dev/null 2>&1 &
  helper_pid=$!
  pids+=("$helper_pid")
  for _ in $(seq 200); do
    popup_lines=$(popups "$helper_pid" none 2>/dev/null | awk '$3 != 900' | sort -n)
    [ -n "$popup_lines" ] && break
    sleep 0.05
  done
  [ -n "$popup_lines" ] || { echo "brontel-dialogshot $1 showed no dialog" >&2; exit 1; }
  read -r dx dy dw dh <<<"$popup_lines"
  sleep 0.5
  shoot_rect "$dx" "$dy" "$dw" "$dh" "$2"
  kill "$helper_pid" && wait "$helper_pid" 2>/dev/null || true
}
helper_shot firekey firekey-dialog
helper_shot movement movement-dialog
