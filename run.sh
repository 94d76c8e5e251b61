#!/usr/bin/env bash
# Builds the app and starts it on the demo home: sample apps in the demo's ~/Applications and the
# simulated settings window, with HOME and the XDG folders inside build/demo so that the person's
# own files stay untouched. `./run.sh --real-home` uses the person's own home instead.
# Options after `--` go to the app, e.g. `./run.sh -- --mode permissions --pane camera --pinned`.
set -euo pipefail
cd "$(dirname "$0")"

real_home=0
app_args=()
while (($#)); do
  case "$1" in
    --real-home) real_home=1; shift ;;
    --) shift; app_args=("$@"); break ;;
    *) echo "run.sh: unknown option $1 (app options go after --)" >&2; exit 2 ;;
  esac
done

tools/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j 4

demo="$PWD/build/demo"
export VELMORA_SIMULATED_SETTINGS="$demo/settings.json"
if ((real_home == 0)); then
  export HOME="$demo/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$demo/runtime"
fi
exec "$PWD/build/bin/Lumaret" "${app_args[@]}"
