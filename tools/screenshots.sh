#!/usr/bin/env bash
# Starts the demo under a virtual X display and saves a picture of every route, normal and
# pinned, into a folder that it prints at the end. Usage: tools/screenshots.sh [output folder]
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
cmake --build build -j 4 --target Velmora demo grab_window
mkdir -p "$out"

if [[ -z "${VELMORA_SCREENSHOT_DISPLAY:-}" ]]; then
  # Re-run this script inside a fresh virtual display.
  exec xvfb-run -a -s "-screen 0 1440x900x24" env VELMORA_SCREENSHOT_DISPLAY=1 "$0" "$out" -- "${extra[@]}"
fi

demo=$root/build/demo
export VELMORA_SIMULATED_SETTINGS=$demo/settings.json
export HOME=$demo/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$demo/runtime
export QT_QPA_PLATFORM=xcb
# Each route starts from the same state.
rm -rf "$XDG_DATA_HOME/Velmora" "$XDG_CONFIG_HOME/Velmora"

guide_app=$HOME/Applications/Claude.app
routes=(
  "home|--mode home"
  "pick-app|--mode apps"
  "app-guide|--mode byApp --select $guide_app"
  "pick-permission|--mode permissions"
  "permission-stage|--mode permissions --pane accessibility"
)

shoot() {
  local name=$1; shift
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
  sleep 2.5  # the first scan, the icons and any transition
  "$root/build/bin/grab_window" "$window" "$out/$name.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "  $out/$name.png"
}

status=0
for route in "${routes[@]}"; do
  name=${route%%|*}
  read -r -a options <<<"${route#*|}"
  shoot "$name" "${options[@]}" || status=1
  shoot "$name-pinned" "${options[@]}" --pinned || status=1
done
echo "screenshots: written to $out"
exit $status
