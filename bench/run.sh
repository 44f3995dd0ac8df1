#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's benchmarks, run by hand (not in CI):
#
#   bench/run.sh
#
# Builds a Release tree of its own ($KELVORA_BENCH_BUILD, default
# build-bench/), starts a private Xvfb with openbox and measures:
#   a. idle CPU of the real program: on the title screen, right after F2
#      (the 2 s wait alone as well) and while a pick is awaited, next to a
#      bare Qt window left open;
#   b. start-up to the first painted frame and peak memory, game against
#      two yardsticks run in turn with it: a bare Qt window of the board's
#      size, and the same window with the game's menu bar (the fair one:
#      the game's window must have its menu);
#   c. the length of a rise in the real window;
#   d. the long event storm of the headless driver.
# Every process it starts is ended by its pid when it ends.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVORA_BENCH_BUILD:-$repo/build-bench}
startup_runs=${KELVORA_BENCH_STARTUP_RUNS:-15}
rises=${KELVORA_BENCH_RISES:-10}

for tool in cmake ninja Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (see scripts/install-deps.sh)" >&2; exit 2; }
done

echo "== Building (Release) in $build"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_SANITIZE=OFF -DBUILD_TESTING=ON >/dev/null
ninja -C "$build" kelvora startup_probe_game startup_probe_bare rise_probe kelvora_storm >"$build/bench-build.log" 2>&1 ||
    { cat "$build/bench-build.log" >&2; exit 1; }
game=$build/qt/kelvora
probe_game=$build/bench/startup_probe_game
probe_bare=$build/bench/startup_probe_bare
rise_probe=$build/bench/rise_probe
storm=$build/tests/kelvora_storm

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-bench.XXXXXX")
# shellcheck source=../tests/x_session.sh
. "$repo/tests/x_session.sh"
app_pid=""
cleanup() {
    stop_pid "$app_pid"
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

now_ns() { date +%s%N; }

# ---- The screen ------------------------------------------------------------
start_x_session "$work" || exit 1
echo "== Xvfb on $DISPLAY with openbox; load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores"

# ---- a. Idle CPU -----------------------------------------------------------
clk_tck=$(getconf CLK_TCK)
# utime + stime of every thread, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# Time on a CPU of every thread, in nanoseconds (finer than the ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
# A sample of the process's CPU use: "wall_ns ticks cpu_ns".
sample() { echo "$(now_ns) $(cpu_ticks "$1") $(cpu_ns "$1")"; }
# Percent of one core between two samples, from the ticks and from the
# nanoseconds: "ticks% ns%".
usage() {  # usage "SAMPLE1" "SAMPLE2"
    awk -v a="$1" -v b="$2" -v hz="$clk_tck" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        wall = (y[1] - x[1]) / 1e9
        printf "%.3f %.3f %.1f\n", (y[2] - x[2]) / hz / wall * 100, (y[3] - x[3]) / 1e9 / wall * 100, wall }'
}
sleep_until() {  # sleep_until NS: sleeps until that wall time
    local left
    left=$(awk -v t="$1" -v n="$(now_ns)" 'BEGIN { d = (t - n) / 1e9; print (d > 0 ? d : 0) }')
    sleep "$left"
}
start_app() {  # start_app NAME COMMAND...: sets app_pid, waits for a window
    local name=$1 wid
    shift
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name "^$name\$" | head -n1) ||
        { echo "no window \"$name\"" >&2; cat "$work/app.log" >&2; exit 1; }
    timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
}

echo "== a. Idle CPU (10 s each)"
start_app Kelvora "$game"
sleep 2  # start-up settles
s0=$(sample "$app_pid")
sleep_until $(($(echo "$s0" | cut -d' ' -f1) + 10000000000))
s1=$(sample "$app_pid")
read -r cpu_title cpu_title_ns _ <<<"$(usage "$s0" "$s1")"

xdotool key F2
f2=$(sample "$app_pid")
f2_ns=$(echo "$f2" | cut -d' ' -f1)
# The 2 s wait, once F2's own drawing is done and before the sticks are laid.
sleep_until $((f2_ns + 200000000))
w0=$(sample "$app_pid")
sleep_until $((f2_ns + 1950000000))
w1=$(sample "$app_pid")
sleep_until $((f2_ns + 2500000000))
p0=$(sample "$app_pid")
sleep_until $((f2_ns + 10000000000))
a1=$(sample "$app_pid")
sleep_until $((f2_ns + 12500000000))
p1=$(sample "$app_pid")
read -r cpu_f2 cpu_f2_ns _ <<<"$(usage "$f2" "$a1")"
read -r cpu_wait cpu_wait_ns _ <<<"$(usage "$w0" "$w1")"
read -r cpu_pick cpu_pick_ns _ <<<"$(usage "$p0" "$p1")"
# Peak resident size of the real program, now that it has shown a draw.
hwm() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
game_hwm=$(hwm "$app_pid")
stop_pid "$app_pid"
app_pid=""

start_app "Bare window" "$probe_bare" --stay
sleep 2
b0=$(sample "$app_pid")
sleep 10
b1=$(sample "$app_pid")
read -r cpu_bare cpu_bare_ns _ <<<"$(usage "$b0" "$b1")"
bare_hwm=$(hwm "$app_pid")
stop_pid "$app_pid"
app_pid=""

printf '  %-44s %8s %10s\n' "" "ticks" "schedstat"
printf '  %-44s %7s%% %9s%%\n' "title screen" "$cpu_title" "$cpu_title_ns"
printf '  %-44s %7s%% %9s%%\n' "10 s from F2 (2 s wait, then awaiting a pick)" "$cpu_f2" "$cpu_f2_ns"
printf '  %-44s %7s%% %9s%%\n' "the wait alone (F2+0.2 s to F2+1.95 s)" "$cpu_wait" "$cpu_wait_ns"
printf '  %-44s %7s%% %9s%%\n' "awaiting a pick (F2+2.5 s to F2+12.5 s)" "$cpu_pick" "$cpu_pick_ns"
printf '  %-44s %7s%% %9s%%\n' "bare Qt window, open" "$cpu_bare" "$cpu_bare_ns"
echo "  peak resident (VmHWM): kelvora after a laid draw $game_hwm kB, bare window $bare_hwm kB"

# ---- b. Start-up and peak memory -------------------------------------------
echo "== b. Start-up to the first painted frame, $startup_runs runs each, in turn"
: >"$work/startup_game" && : >"$work/startup_bare" && : >"$work/startup_menu"
run_probe() {  # run_probe OUTFILE COMMAND...: appends "startup_ms since_start_ms maxrss_kb"
    local out=$1 t0 line
    shift
    t0=$(now_ns)
    line=$("$@" 2>/dev/null | grep first_paint_unix_ns) || { echo "probe $* failed" >&2; exit 1; }
    awk -v t0="$t0" -v l="$line" 'BEGIN {
        n = split(l, f, /[ =]/)
        for (i = 1; i < n; i += 2) v[f[i]] = f[i + 1]
        printf "%.1f %s %s\n", (v["first_paint_unix_ns"] - t0) / 1e6, v["since_start_ms"], v["maxrss_kb"] }' >>"$out"
}
for _ in $(seq "$startup_runs"); do
    run_probe "$work/startup_game" "$probe_game"
    sleep 0.2
    run_probe "$work/startup_bare" "$probe_bare"
    sleep 0.2
    run_probe "$work/startup_menu" "$probe_bare" --menu
    sleep 0.2
done
median() {  # median FILE COLUMN
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "n/a" }'; }
for kind in game bare menu; do
    declare "${kind}_ms=$(median "$work/startup_$kind" 1)"
    declare "${kind}_self_ms=$(median "$work/startup_$kind" 2)"
    declare "${kind}_kb=$(median "$work/startup_$kind" 3)"
done
# shellcheck disable=SC2154  # set by declare above
{
time_ratio=$(ratio "$game_ms" "$menu_ms")
mem_ratio=$(ratio "$game_kb" "$menu_kb")
time_ratio_bare=$(ratio "$game_ms" "$bare_ms")
mem_ratio_bare=$(ratio "$game_kb" "$bare_kb")
printf '  %-34s %10s %12s %10s %9s %9s\n' "median of $startup_runs" "game" "menu window" "bare" "/ menu" "/ bare"
printf '  %-34s %7s ms %9s ms %7s ms %9s %9s\n' "launch to first painted frame" "$game_ms" "$menu_ms" "$bare_ms" \
    "$time_ratio" "$time_ratio_bare"
printf '  %-34s %7s ms %9s ms %7s ms %9s %9s\n' "  same, from /proc start time" "$game_self_ms" "$menu_self_ms" \
    "$bare_self_ms" "$(ratio "$game_self_ms" "$menu_self_ms")" "$(ratio "$game_self_ms" "$bare_self_ms")"
printf '  %-34s %7s kB %9s kB %7s kB %9s %9s\n' "peak resident memory (ru_maxrss)" "$game_kb" "$menu_kb" "$bare_kb" \
    "$mem_ratio" "$mem_ratio_bare"
}
for kind in game menu bare; do
    printf '  %s runs (ms):' "$kind"
    awk '{ printf " %s", $1 } END { print "" }' "$work/startup_$kind"
done

# ---- c. A rise in the real window ------------------------------------------
echo "== c. Length of a rise in the real window ($rises rises)"
"$rise_probe" "$rises" 2>"$work/rise.err" | tee "$work/rise.out" | sed 's/^/  /'
read -r rise_mean rise_min rise_max <<<"$(sed -n 's/^rise_ms mean=\([0-9.]*\) min=\([0-9.]*\) max=\([0-9.]*\).*/\1 \2 \3/p' "$work/rise.out")"
[ -n "${rise_mean:-}" ] || { echo "rise_probe failed:" >&2; cat "$work/rise.err" >&2; exit 1; }

# ---- d. The long storm -------------------------------------------------------
echo "== d. Event storm: kelvora_storm 1000000 10"
"$storm" 1000000 10 | tee "$work/storm.out" | sed 's/^/  /'
storm_checked=$(sed -n 's/.* \([0-9]*\) events\/s checked.*/\1/p' "$work/storm.out")
storm_raw=$(sed -n 's/^headless driver: \([0-9]*\) events\/s.*/\1/p' "$work/storm.out")

# ---- Summary -----------------------------------------------------------------
met=() missed=()
row() { printf '%-46s %14s %-16s %s\n' "$@"; }
# goal FIGURE SHOWN TARGET LOW HIGH VALUE: a row for a figure with a target,
# filed under met or not met.
goal() {
    local verdict="NOT MET"
    if awk -v v="$6" -v lo="$4" -v hi="$5" 'BEGIN { exit !(v >= lo && v <= hi) }'; then verdict=met; fi
    if [ "$verdict" = met ]; then met+=("$1"); else missed+=("$1"); fi
    row "$1" "$2" "$3" "$verdict"
}
echo
echo "== Summary"
row "figure" "value" "target" ""
goal "idle CPU, title screen" "$cpu_title %" "<= 0.5 %" 0 0.5 "$cpu_title"
goal "idle CPU, 10 s from F2" "$cpu_f2 %" "<= 0.5 %" 0 0.5 "$cpu_f2"
goal "idle CPU, the 2 s wait alone" "$cpu_wait %" "<= 0.5 %" 0 0.5 "$cpu_wait"
goal "idle CPU, awaiting a pick" "$cpu_pick %" "<= 0.5 %" 0 0.5 "$cpu_pick"
row "idle CPU, bare Qt window" "$cpu_bare %" "" ""
goal "start-up, game / window with menu bar" "$time_ratio" "<= 1.2" 0 1.2 "$time_ratio"
row "start-up, game / bare window" "$time_ratio_bare" "" ""
goal "peak memory, game / window with menu bar" "$mem_ratio" "<= 1.3" 0 1.3 "$mem_ratio"
row "peak memory, game / bare window" "$mem_ratio_bare" "" ""
row "peak memory, kelvora after a draw (VmHWM)" "$game_hwm kB" "" "(bare window $bare_hwm kB)"
goal "rise, mean of $rises" "$rise_mean ms" "540 ms +- 10 %" 486 594 "$rise_mean"
goal "rise, shortest" "$rise_min ms" "540 ms +- 10 %" 486 594 "$rise_min"
goal "rise, longest" "$rise_max ms" "540 ms +- 10 %" 486 594 "$rise_max"
row "storm, events/s with every check" "$storm_checked" "" ""
row "headless driver, events/s" "$storm_raw" "" ""
echo "(CPU from utime+stime at $clk_tck ticks/s; the schedstat column above is the same in nanoseconds.)"
echo
list() { local IFS=';'; local joined="$*"; echo "${joined//;/; }"; }
echo "Targets met (${#met[@]}): $(list "${met[@]}")"
if [ ${#missed[@]} -eq 0 ]; then
    echo "Targets not met: none"
else
    echo "Targets not met (${#missed[@]}): $(list "${missed[@]}")"
fi
