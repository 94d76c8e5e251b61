#!/usr/bin/env bash
# Starts the demo under a virtual X display and saves a picture of every route, normal and
# pinned, into a folder that it prints at the end, and these moments: the status toast, the drop
# overlay under a real file drag, the primary menu open (normal and pinned), and the permission
# stage with a selection, with everything granted and with its roster popover (normal and
# pinned); each from a fresh demo state. Usage: tools/screenshots.sh [output folder]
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
  "permission-stage-trigger|--mode permissions --pane camera"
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
# The permission stage's moments, clicked at places of its layout, normal and pinned.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
is_pinned() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH < 600))
}
select_two_tiles() {
  settle
  if is_pinned; then click_at 60 226; click_at 161 226; else click_at 85 248; click_at 215 248; fi
  sleep 0.4
}
open_roster_popover() {
  settle
  if is_pinned; then click_at 397 146; else click_at 781 158; fi
  sleep 0.6
}
# Every agent of the demo marked for Accessibility, before the app starts.
seed_all_granted() {
  local apps=$HOME/Applications
  mkdir -p "$XDG_DATA_HOME/Velmora"
  printf '{"byPermission": {"accessibility": ["%s", "%s", "%s", "%s", "%s", "%s"]}}\n' "$apps/ChatGPT.app" \
    "$apps/Claude.app" "$apps/Codex.app" "$apps/Cursor.app" "$apps/Ollama.app" "$apps/Warp.app" \
    >"$XDG_DATA_HOME/Velmora/grants.json"
}

end_file_drag() {
  xdotool key Escape mouseup 1 || true
  kill "$drag_pid" 2>/dev/null || true
  wait "$drag_pid" 2>/dev/null || true
}

# State written before the app starts (set `prepare` for one shot): none, or one of these.
prepare=true
hide_agents() {
  # Every demo app removed from the agent shelf.
  local hidden=() app
  for app in "$HOME"/Applications/*.app; do hidden+=("\"$app\""); done
  mkdir -p "$XDG_DATA_HOME/Velmora"
  local IFS=,
  printf '{ "hiddenPaths": [%s], "pinnedPaths": [] }\n' "${hidden[*]}" >"$XDG_DATA_HOME/Velmora/agent-shelf.json"
}
break_config() {
  mkdir -p "$XDG_DATA_HOME/Velmora"
  printf '{ "version": 1, "permissions": [ \n' >"$XDG_DATA_HOME/Velmora/presets.json"
}
# The picker's scope chips follow its search field in the Tab order.
picker_keys() {
  settle
  xdotool windowfocus --sync "$window" key --delay 120 "$@"
  sleep 0.7
}
pick_recent() { picker_keys Tab Tab space; }
pick_all() { picker_keys Tab Tab Tab space; }
search_apps() {
  settle
  xdotool windowfocus --sync "$window" type --delay 80 "co"
  sleep 0.7
}

shoot() {
  local name=$1 before=$2 after=$3; shift 3
  # Every shot starts from the same state.
  rm -rf "$XDG_DATA_HOME/Velmora" "$XDG_CONFIG_HOME/Velmora"
  "${prepare:-true}"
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
for pinned in "" --pinned; do
  suffix=${pinned:+-pinned}
  prepare=hide_agents shoot "home-no-agents$suffix" settle true --mode home $pinned || status=1
  prepare=break_config shoot "home-config-warning$suffix" settle true --mode home $pinned || status=1
  shoot "pick-app-recent$suffix" pick_recent true --mode apps $pinned || status=1
  shoot "pick-app-all$suffix" pick_all true --mode apps $pinned || status=1
  shoot "pick-app-search$suffix" search_apps true --mode apps $pinned || status=1
done
read -r -a options <<<"--mode byApp --select $guide_app"
shoot app-guide-toast show_toast true "${options[@]}" || status=1
shoot home-drop-overlay hover_file_drag end_file_drag --mode home || status=1
shoot home-menu open_menu close_menu --mode home || status=1
shoot home-menu-pinned open_menu close_menu --mode home --pinned || status=1
read -r -a options <<<"--mode permissions --pane accessibility"
for pinned in "" --pinned; do
  suffix=${pinned:+-pinned}
  shoot "permission-stage-selection$suffix" select_two_tiles true "${options[@]}" $pinned || status=1
  shoot "permission-stage-popover$suffix" open_roster_popover true "${options[@]}" $pinned || status=1
  prepare=seed_all_granted shoot "permission-stage-all-granted$suffix" settle true "${options[@]}" $pinned || status=1
done
echo "screenshots: written to $out"
exit $status
