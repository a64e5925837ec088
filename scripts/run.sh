#!/usr/bin/env bash
# Installs what the build needs, builds the program and starts it through the frame program
# TERRAVIO on a demo workspace inside the build folder (its own settings, never the user's).
# Waits until the program has ended, so it also works under xvfb-run.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SONDRUMEX_BUILD_DIR:-$repo/build}"

"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j3 --target SONDRU TERRAVIO project_template

# A program folder whose path holds "source" would make a development run of the demo.
demo="$build/demo"
if [[ "${demo,,}" == *source* ]]; then
  demo="${TMPDIR:-/tmp}/sondrumex-demo-$(id -u)"
  echo "The build folder's path contains \"source\"; the demo workspace is $demo"
fi

mkdir -p "$demo/prog"
cp -f "$build/bin/SONDRU" "$build/bin/SONDRU.mdb" "$demo/prog/"
cp -f "$build/bin/TERRAVIO" "$demo/"
export XDG_CONFIG_HOME="$demo/config"

"$demo/TERRAVIO" --database-folder "$demo/db" --projects-folder "$demo/projects" --project PR0001.01 \
  --program-folder "$demo/prog" --demo --start

# TERRAVIO starts SONDRU on its own and ends; stay until SONDRU has ended.
sleep 1
while pid="$(pgrep -n -x -f "$demo/prog/SONDRU")"; do
  tail --pid="$pid" -f /dev/null
done
