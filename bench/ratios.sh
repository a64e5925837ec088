#!/usr/bin/env bash
# Counts, under callgrind, the instructions of every road of the program and of its yardstick and
# prints one line per road: the two counts, their ratio, the goal and whether the ratio keeps it.
# A benchmark runs one iteration at 5,000 readings where it takes readings; only its counted
# sections count (bench/CountedSection.h), so no set-up does. Start-up counts from the start of
# the process to its first paint. Exits with 1 when a goal is missed, 2 when a count failed.
#
#   bench/ratios.sh            # builds the benchmarks in build/ (SONDRUMEX_BUILD_DIR) first
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SONDRUMEX_BUILD_DIR:-$root/build}
bin=$build/bin

command -v valgrind >/dev/null || { echo "ratios.sh: valgrind is not installed" >&2; exit 2; }
[ -f /usr/include/valgrind/callgrind.h ] || { echo "ratios.sh: valgrind's callgrind.h is missing" >&2; exit 2; }
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || {
  echo "ratios.sh: configure $build first (see CONTRIBUTING.md)" >&2
  exit 2
}

# road | its yardstick | goal | program | road's benchmark | yardstick's benchmark
roads=(
  "store|same-shape raw SQLite|1.5|bench_data|BM_Store_clsDATEN_DFTF/readings:5000|BM_Store_SqliteSameShape/readings:5000"
  "read back|same-shape raw SQLite|3|bench_data|BM_Read_clsDATEN_DTFF/readings:5000|BM_Read_SqliteSameShape/readings:5000"
  "evaluate|one SELECT by recordset|3|bench_evaluation|evaluateRecord/readings:5000|selectReadings/readings:5000"
  "grid refresh|conversion helpers|3|bench_grid|BM_Refresh/readings:5000|BM_HelpersAlone/readings:5000"
  "start to first paint|same-menus window|1.5|||"
  "single page build|replay of its drawing|2|bench_pages|buildPage|replayPageOperations"
  "print|replay of its sheet|2|bench_pages|printPage|replayPrintedSheet"
  "multiple page|per-value queries+replay|3|bench_multiple_page|buildPage|perValueQueriesAndReplay"
  "Calculate First -> page|evaluation alone|3|bench_main_road|calculateFirstToPageShown/readings:5000|calculateFirstToPageShown/readings:5000"
  "copy|prepared raw SQLite|3|bench_exchange|BM_Copy100Records_frmEXPIMP|BM_Copy100Records_SqlitePrepared"
  "logger import|read and split|3|bench_logger_import|BM_Import/readings:5000|BM_ReadAndSplit/readings:5000"
  "input form open|data layer and refresh|1.5|bench_input_form|openInInputForm/readings:5000|readAndRefresh/readings:5000"
)

targets=(SONDRU TERRAVIO bench_yardstick_window project_template)
for line in "${roads[@]}"; do
  IFS='|' read -r _ _ _ program _ _ <<<"$line"
  [ -n "$program" ] && [[ " ${targets[*]} " != *" $program "* ]] && targets+=("$program")
done
cmake --build "$build" --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "ratios.sh: $*" >&2
  exit 2
}

# callgrind <name> <callgrind's option> <program> [arguments]: runs the program under callgrind,
# its dumps named $work/<name>.<n>; its own output goes to $work/<name>.log.
callgrind() {
  local name=$1 option=$2 program=$3
  shift 3
  valgrind --tool=callgrind --callgrind-out-file="$work/$name" "$option" "$program" "$@" >"$work/$name.log" 2>&1 ||
    fail "$(basename "$program") failed; its output ends:"$'\n'"$(tail -20 "$work/$name.log")"
}

# The instructions in the dump of the run <name> made for the section <label>.
sectionCount() {
  local name=$1 label=$2 dump
  dump=$(grep -l -x "desc: Trigger: Client Request: $label" "$work/$name".[0-9]* 2>/dev/null | head -1) ||
    fail "the run $name counted no section '$label' (benchmarks built without valgrind's header?)"
  sed -n 's/^totals: //p' "$dump"
}

# The instructions of one benchmark's section, the benchmark run once per program and filter.
benchmarkCount() {
  local program=$1 benchmark=$2 label=$3 name
  name=$(printf '%s_%s' "$program" "$benchmark" | tr -c 'A-Za-z0-9_\n' '_')
  [ -e "$work/$name.log" ] ||
    callgrind "$name" --collect-atstart=no "$bin/$program" --benchmark_filter="^$benchmark\$" \
      --benchmark_min_time=0
  sectionCount "$name" "$label"
}

# Instructions from the start of the process to the end of its first paint, on a workspace the
# frame program has just made, as bench_startup starts it.
firstPaintCount() {
  local program=$1 name=$2
  callgrind "$name" --dump-before='*FirstPaintQuit::eventFilter*lambda*' "$program" --quit-after-first-paint
  [ -f "$work/$name.1" ] || fail "$(basename "$program") reported no first paint"
  sed -n 's/^totals: //p' "$work/$name.1"
}

startupCounts() {
  local folder=$work/workspace
  mkdir -p "$folder/prog" "$folder/config"
  cp "$bin/SONDRU" "$bin/SONDRU.mdb" "$folder/prog/"
  cp "$bin/TERRAVIO" "$folder/"
  export XDG_CONFIG_HOME=$folder/config
  "$folder/TERRAVIO" --demo >/dev/null 2>&1 || fail "TERRAVIO --demo failed"
  firstPaintCount "$folder/prog/SONDRU" startup_road
  firstPaintCount "$bin/bench_yardstick_window" startup_yardstick
  unset XDG_CONFIG_HOME
}

printf '%-24s %-26s %14s %14s %7s %6s  %s\n' road yardstick instructions "yardstick's" ratio goal holds
missed=0
for line in "${roads[@]}"; do
  IFS='|' read -r road yardstick goal program roadBenchmark yardstickBenchmark <<<"$line"
  if [ -z "$program" ]; then
    counts=$(startupCounts)
    roadCount=$(head -1 <<<"$counts")
    yardstickCount=$(tail -1 <<<"$counts")
  else
    roadCount=$(benchmarkCount "$program" "$roadBenchmark" road)
    yardstickCount=$(benchmarkCount "$program" "$yardstickBenchmark" yardstick)
  fi
  read -r ratio holds < <(awk -v r="$roadCount" -v y="$yardstickCount" -v g="$goal" \
    'BEGIN { q = r / y; printf "%.3f %s\n", q, (q <= g ? "yes" : "NO") }')
  [ "$holds" = yes ] || missed=1
  printf '%-24s %-26s %14s %14s %7s %6s  %s\n' "$road" "$yardstick" "$roadCount" "$yardstickCount" "$ratio" \
    "<= $goal" "$holds"
done
exit "$missed"
