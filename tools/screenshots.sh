#!/usr/bin/env bash
# Starts the demo under a virtual X display and saves a picture of every route, normal and
# pinned, into a folder that it prints at the end, and these moments: the status toast, the drop
# overlay under a real file drag, the primary menu open (normal and pinned), each from a fresh
# demo state. Usage: tools/screenshots.sh [output folder]
# (default build/screenshots). Extra app options may follow after `--`, e.g. `-- --lang ja`.
# No window manager runs: without one the app places its window (normal or pinned) itself.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

out=${1:-$root/build/screenshots}
[[ "${1:-}" == "--" || -z "${1:-}" ]] && out=$root/build/screenshots
extra=()
while (($#)); do
  if [[ "$1" == "--" ]]; then shift; extra=("$@"); break; fi
  shift
done

tools/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j 4 --target Velmora demo grab_window drag_source
mkdir -p "$out"

screen_width=1440
if [[ -z "${VELMORA_SCREENSHOT_DISPLAY:-}" ]]; then
  # Re-run this script inside a fresh virtual display.
  exec xvfb-run -a -s "-screen 0 ${screen_width}x900x24" env VELMORA_SCREENSHOT_DISPLAY=1 "$0" "$out" -- "${extra[@]}"
fi

demo=$root/build/demo
export VELMORA_SIMULATED_SETTINGS=$demo/settings.json
export HOME=$demo/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$demo/runtime
export QT_QPA_PLATFORM=xcb

guide_app=$HOME/Applications/Claude.app
routes=(
  "home|--mode home"
  "pick-app|--mode apps"
  "app-guide|--mode byApp --select $guide_app"
  "pick-permission|--mode permissions"
  "permission-stage|--mode permissions --pane accessibility"
)

# What happens between the window settling and its picture: nothing, or one of these.
settle() { sleep 2.5; }  # the first scan, the icons and any transition
show_toast() {
  # The primary action opens the settings pane (the simulated window accepts the link) and
  # flashes the toast for 2.2 s; on a guide it also pins the window first.
  settle
  xdotool windowfocus --sync "$window" key ctrl+Return
  sleep 0.8
}
hover_file_drag() {
  # A real file drag from a little window beside the app (right of it, else below it), held
  # over the app's middle.
  settle
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$X y=$Y w=$WIDTH h=$HEIGHT
  local source_x=$((x + w + 16)) source_y=$y
  if ((source_x + 120 > screen_width)); then source_x=$x source_y=$((y + h + 16)); fi
  "$root/build/bin/drag_source" "$HOME/Applications/ChatGPT.app" "$source_x" "$source_y" >/dev/null 2>&1 &
  drag_pid=$!
  timeout 10 xdotool search --sync --onlyvisible --name '^drag source$' >/dev/null || true
  sleep 0.5
  local from_x=$((source_x + 60)) from_y=$((source_y + 40))
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((from_x + (x + w / 2 - from_x) * step / 8)) $((from_y + (y + h / 2 - from_y) * step / 8))
    sleep 0.05
  done
  sleep 0.6
}
open_menu() {
  # The primary-menu button ends the top bar: 14 points in from the right edge, 26 wide.
  settle
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + WIDTH - 27)) $((Y + 20)) click 1
  sleep 0.6
}
close_menu() { xdotool key Escape || true; }
end_file_drag() {
  xdotool key Escape mouseup 1 || true
  kill "$drag_pid" 2>/dev/null || true
  wait "$drag_pid" 2>/dev/null || true
}

shoot() {
  local name=$1 before=$2 after=$3; shift 3
  # Every shot starts from the same state.
  rm -rf "$XDG_DATA_HOME/Velmora" "$XDG_CONFIG_HOME/Velmora"
  "$root/build/bin/Lumaret" "$@" "${extra[@]}" >/dev/null 2>&1 &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumaret$' | head -1) || true
  if [[ -z "$window" ]]; then
    echo "screenshots: $name: the window did not appear" >&2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  "$before"
  "$root/build/bin/grab_window" "$window" "$out/$name.png"
  "$after"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "  $out/$name.png"
}

status=0
for route in "${routes[@]}"; do
  name=${route%%|*}
  read -r -a options <<<"${route#*|}"
  shoot "$name" settle true "${options[@]}" || status=1
  shoot "$name-pinned" settle true "${options[@]}" --pinned || status=1
done
read -r -a options <<<"--mode byApp --select $guide_app"
shoot app-guide-toast show_toast true "${options[@]}" || status=1
shoot home-drop-overlay hover_file_drag end_file_drag --mode home || status=1
shoot home-menu open_menu close_menu --mode home || status=1
shoot home-menu-pinned open_menu close_menu --mode home --pinned || status=1
echo "screenshots: written to $out"
exit $status
