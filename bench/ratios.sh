#!/usr/bin/env bash
# Prints every road of the program beside its yardstick, twice over:
#
# - Instructions, counted under callgrind: one line per road with the two counts, their ratio,
#   the goal and whether the ratio keeps it, then the program's peak memory on the main road
#   against its memory idle, and information rows that set a road against a stricter
#   yardstick. A benchmark runs one iteration at 5,000 readings where it takes readings; only its
#   counted sections count (bench/CountedSection.h), so no set-up does. Start-up counts from the
#   start of the process to its first paint.
# - Time, for the roads whose goals the benchmarks state on the clock: the median ratio of the
#   road's time to its yardstick's over repetitions that run in turn, so that what else the
#   machine does slows both alike. Only taken on a quiet machine: each road waits until the
#   1-minute load is below SONDRUMEX_QUIET_LOAD (2) and gives up after SONDRUMEX_QUIET_WAIT
#   seconds (1800) of waiting.
#
#   bench/ratios.sh           # both; builds the benchmarks in build/ (SONDRUMEX_BUILD_DIR) first
#   bench/ratios.sh --count   # instructions and memory only
#   bench/ratios.sh --clock   # time only
#
# Exits with 1 when an instruction or memory goal is missed, 2 when a count or run failed, 3
# when only timed goals are missed, 4 when every goal measured holds but the time could not be
# taken because the machine did not get quiet.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SONDRUMEX_BUILD_DIR:-$root/build}
bin=$build/bin
quietLoad=${SONDRUMEX_QUIET_LOAD:-2}
quietWait=${SONDRUMEX_QUIET_WAIT:-1800}
repetitions=${SONDRUMEX_CLOCK_REPETITIONS:-7}

count=yes
clock=yes
case "${1:-}" in
"") ;;
--count) clock=no ;;
--clock) count=no ;;
*)
  echo "usage: bench/ratios.sh [--count | --clock]" >&2
  exit 2
  ;;
esac

if [ "$count" = yes ]; then
  command -v valgrind >/dev/null || { echo "ratios.sh: valgrind is not installed" >&2; exit 2; }
  [ -f /usr/include/valgrind/callgrind.h ] || { echo "ratios.sh: valgrind's callgrind.h is missing" >&2; exit 2; }
fi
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

# Stricter yardsticks, shown for information: road | yardstick | program | road's benchmark |
# yardstick's benchmark. A benchmark ending in "@sqlite" counts only the instructions its road
# spends inside SQLite's library.
informationRows=(
  "store|one INSERT pass|bench_data|BM_Store_clsDATEN_DFTF/readings:5000|BM_Store_SqliteOneInsertPass/readings:5000"
  "read back|one SELECT|bench_data|BM_Read_clsDATEN_DTFF/readings:5000|BM_Read_SqliteOneSelect/readings:5000"
  "evaluate|its SQLite share|bench_evaluation|evaluateRecord/readings:5000|evaluateRecord/readings:5000@sqlite"
  "evaluate's SQLite share|one plain SELECT|bench_evaluation|evaluateRecord/readings:5000@sqlite|selectReadingsPlain/readings:5000"
)

# The roads whose goals are stated on the clock: road | yardstick | goal | program | kind | road's
# benchmark | yardstick's benchmark or counters. Kind "pair": two benchmarks, their repetitions
# interleaved at random, repetition k of the one set against repetition k of the other. Kind
# "counter": one benchmark that times both in turn and gives each repetition's ratio as a counter
# (the third field names the ratio's counter and the yardstick's time counter).
clockRoads=(
  "Calculate First -> page|evaluation alone|3|bench_main_road|counter|calculateFirstToPageShown/readings:5000|road_per_evaluation evaluation_ms"
  "single page build|replay of its drawing|2|bench_pages|pair|buildPage|replayPageOperations"
  "print|replay of its sheet|2|bench_pages|pair|printPage|replayPrintedSheet"
  "start to first paint|same-menus window|1.5|bench_startup|counter|BM_SondruAgainstYardstick/iterations:1/repeats:15/manual_time|ratio yardstick_ms"
  "logger import|read and split|3|bench_logger_import|pair|BM_Import/readings:5000|BM_ReadAndSplit/readings:5000"
)

# The peak memory goal: program | benchmark | counter of the ratio | goal.
memoryGoal="bench_main_road|calculateFirstToPageShown/readings:5000|peak_per_idle|1.5"

targets=(SONDRU TERRAVIO bench_yardstick_window project_template bench_startup)
for line in "${roads[@]}" "${clockRoads[@]}"; do
  IFS='|' read -r _ _ _ program _ <<<"$line"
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

# The dump of the run <name> made for the section <label>.
sectionDump() {
  local name=$1 label=$2
  grep -l -x "desc: Trigger: Client Request: $label" "$work/$name".[0-9]* 2>/dev/null | head -1 ||
    fail "the run $name counted no section '$label' (benchmarks built without valgrind's header?)"
}

# The instructions of a dump, or with "sqlite" those spent inside SQLite's library.
dumpCount() {
  local dump=$1 part=${2:-all}
  if [ "$part" = sqlite ]; then
    callgrind_annotate --inclusive=no --threshold=100 --auto=no "$dump" 2>/dev/null |
      awk '/libsqlite3/ { gsub(",", "", $1); sum += $1 } END { printf "%d\n", sum }'
  else
    sed -n 's/^totals: //p' "$dump"
  fi
}

# The instructions of one benchmark's section, the benchmark run once per program and filter;
# "<benchmark>@sqlite" counts the part spent inside SQLite.
benchmarkCount() {
  local program=$1 benchmark=${2%@sqlite} label=$3 part=all name
  [ "$2" = "$benchmark" ] || part=sqlite
  name=$(printf '%s_%s' "$program" "$benchmark" | tr -c 'A-Za-z0-9_\n' '_')
  [ -e "$work/$name.log" ] ||
    callgrind "$name" --collect-atstart=no "$bin/$program" --benchmark_filter="^$benchmark\$" \
      --benchmark_min_time=0
  dumpCount "$(sectionDump "$name" "$label")" "$part"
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

# ratioLine <road> <yardstick> <road's figure> <yardstick's figure> <goal or "-">: prints the
# line and answers on file descriptor 3 whether the goal holds ("yes", "NO" or "info").
ratioLine() {
  local road=$1 yardstick=$2 roadFigure=$3 yardstickFigure=$4 goal=$5 ratio holds
  read -r ratio holds < <(awk -v r="$roadFigure" -v y="$yardstickFigure" -v g="$goal" \
    'BEGIN { q = r / y; printf "%.3f %s\n", q, (g == "-" ? "info" : (q <= g ? "yes" : "NO")) }')
  printf '%-24s %-26s %14s %14s %7s %6s  %s\n' "$road" "$yardstick" "$roadFigure" "$yardstickFigure" "$ratio" \
    "$([ "$goal" = - ] && echo - || echo "<= $goal")" "$holds"
  holdsAnswer=$holds
}

# Prints the table of instructions and memory; answers in `countMissed` whether a goal missed.
countTable() {
  local line road yardstick goal program roadBenchmark yardstickBenchmark counts roadCount yardstickCount
  countMissed=0
  printf '%-24s %-26s %14s %14s %7s %6s  %s\n' road yardstick instructions "yardstick's" ratio goal holds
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
    ratioLine "$road" "$yardstick" "$roadCount" "$yardstickCount" "$goal"
    [ "$holdsAnswer" = yes ] || countMissed=1
  done
  memoryLine
  echo
  echo "For information, against stricter yardsticks (instructions):"
  for line in "${informationRows[@]}"; do
    IFS='|' read -r road yardstick program roadBenchmark yardstickBenchmark <<<"$line"
    roadCount=$(benchmarkCount "$program" "$roadBenchmark" road)
    # A share of the road is counted in the road's section.
    if [[ "$yardstickBenchmark" == *@sqlite ]]; then
      yardstickCount=$(benchmarkCount "$program" "$yardstickBenchmark" road)
    else
      yardstickCount=$(benchmarkCount "$program" "$yardstickBenchmark" yardstick)
    fi
    ratioLine "$road" "$yardstick" "$roadCount" "$yardstickCount" -
  done
}

# A column of one benchmark's row in a CSV report of Google Benchmark; with "median" the row of
# the median of the benchmark's repetitions, whose name the benchmark's settings may lengthen.
csvColumn() {
  local file=$1 row=$2 column=$3 which=${4:-row}
  awk -F, -v row="$row" -v column="$column" -v which="$which" '
    NR == 1 { for (i = 1; i <= NF; ++i) { gsub("\"", "", $i); if ($i == column) at = i } next }
    { name = $1; gsub("\"", "", name) }
    at && (which == "median" ? index(name, row) == 1 && name ~ /_median$/ : name == row) { print $at; exit }' "$file"
}

# The memory goal, measured outside callgrind, which changes what a process holds.
memoryLine() {
  local program benchmark counter goal report peak idle
  IFS='|' read -r program benchmark counter goal <<<"$memoryGoal"
  report=$work/memory.csv
  "$bin/$program" --benchmark_filter="^$benchmark\$" --benchmark_min_time=0 --benchmark_format=csv \
    >"$report" 2>"$work/memory.log" || fail "$program failed; its output ends:"$'\n'"$(tail -20 "$work/memory.log")"
  peak=$(csvColumn "$report" "$benchmark" peak_MB)
  idle=$(csvColumn "$report" "$benchmark" idle_MB)
  [ -n "$peak" ] && [ -n "$idle" ] || fail "$program reported no memory"
  ratioLine "peak memory, main road" "idle at the start page" "$peak MB" "$idle MB" "$goal"
  [ "$holdsAnswer" = yes ] || countMissed=1
}

# Waits until the 1-minute load is below the threshold; false when it did not get there in time.
waitForQuiet() {
  local waited=0 load
  while :; do
    load=$(cut -d' ' -f1 /proc/loadavg)
    awk -v l="$load" -v q="$quietLoad" 'BEGIN { exit !(l < q) }' && return 0
    if [ "$waited" -ge "$quietWait" ]; then
      echo "The 1-minute load is $load, not below $quietLoad, after waiting ${waited} s." >&2
      return 1
    fi
    [ "$waited" -gt 0 ] || echo "Waiting for the machine to get quiet: 1-minute load $load, wanted below $quietLoad." >&2
    sleep 15
    waited=$((waited + 15))
  done
}

# The median of the numbers on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# The real times of a benchmark's repetitions in a CSV report, in the order they ran.
repetitionTimes() {
  awk -F, -v row="$2" 'NR > 1 { name = $1; gsub("\"", "", name); if (name == row) print $3 }' "$1"
}

# Times one road: prints "<road ms> <yardstick ms> <median ratio>".
clockFigures() {
  local program=$1 kind=$2 roadBenchmark=$3 yardstickPart=$4 report=$work/clock.csv filter
  if [ "$kind" = pair ]; then
    filter="^($roadBenchmark|$yardstickPart)\$"
  else
    filter="^$roadBenchmark\$"
  fi
  "$bin/$program" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_format=csv >"$report" 2>"$work/clock.log" ||
    fail "$program failed; its output ends:"$'\n'"$(tail -20 "$work/clock.log")"
  if [ "$kind" = pair ]; then
    paste -d' ' <(repetitionTimes "$report" "$roadBenchmark") <(repetitionTimes "$report" "$yardstickPart") |
      awk '{ print $1, $2, $1 / $2 }' >"$work/pairs"
    [ -s "$work/pairs" ] || fail "$program reported no repetitions of $roadBenchmark"
    printf '%s %s %s\n' "$(cut -d' ' -f1 "$work/pairs" | median)" "$(cut -d' ' -f2 "$work/pairs" | median)" \
      "$(cut -d' ' -f3 "$work/pairs" | median)"
  else
    local ratioCounter=${yardstickPart% *} yardstickCounter=${yardstickPart#* }
    printf '%s %s %s\n' "$(csvColumn "$report" "$roadBenchmark" real_time median)" \
      "$(csvColumn "$report" "$roadBenchmark" "$yardstickCounter" median)" \
      "$(csvColumn "$report" "$roadBenchmark" "$ratioCounter" median)"
  fi
}

# Prints the table of time ratios; answers in `clockMissed` the roads that missed, and in
# `clockTaken` whether every road could be timed.
clockTable() {
  local line road yardstick goal program kind roadBenchmark yardstickPart roadTime yardstickTime ratio holds
  clockMissed=()
  clockTaken=yes
  printf '%-24s %-26s %11s %11s %7s %6s  %s\n' "timed road" yardstick "road ms" "yardstick's" ratio goal holds
  for line in "${clockRoads[@]}"; do
    IFS='|' read -r road yardstick goal program kind roadBenchmark yardstickPart <<<"$line"
    if ! waitForQuiet; then
      printf '%-24s %-26s %11s %11s %7s %6s  %s\n' "$road" "$yardstick" - - - "<= $goal" "not taken"
      clockTaken=no
      quietWait=0 # the roads after it are timed only if the machine is quiet by then
      continue
    fi
    clockFigures "$program" "$kind" "$roadBenchmark" "$yardstickPart" >"$work/figures"
    read -r roadTime yardstickTime ratio <"$work/figures"
    [ -n "$ratio" ] && [ -n "$yardstickTime" ] || fail "$program reported no time for $road"
    holds=$(awk -v q="$ratio" -v g="$goal" 'BEGIN { print (q <= g ? "yes" : "NO") }')
    printf '%-24s %-26s %11.2f %11.2f %7.3f %6s  %s\n' "$road" "$yardstick" "$roadTime" "$yardstickTime" "$ratio" \
      "<= $goal" "$holds"
    [ "$holds" = yes ] || clockMissed+=("$road ($(printf '%.3f' "$ratio") > $goal)")
  done
}

status=0
if [ "$count" = yes ]; then
  countTable
  [ "$countMissed" = 0 ] || status=1
fi
if [ "$clock" = yes ]; then
  [ "$count" = no ] || echo
  echo "Time: the median ratio of $repetitions repetitions, each road started below a 1-minute load of $quietLoad."
  clockTable
  if [ ${#clockMissed[@]} -gt 0 ]; then
    echo "Timed goals missed: $(printf '%s; ' "${clockMissed[@]}" | sed 's/; $//')."
    [ "$status" -ne 0 ] || status=3
  fi
  if [ "$clockTaken" = no ]; then
    echo "Time ratios not taken for every road: the machine did not get quiet; run bench/ratios.sh --clock later."
    [ "$status" -ne 0 ] || status=4
  fi
fi
exit "$status"
