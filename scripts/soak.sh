#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the whole ctest of both trees (build/ and build-sanitize/, as
# scripts/test.sh leaves them) N times while `nproc` busy processes load the
# machine, then prints how often each test failed in each tree.
#
#   scripts/soak.sh [N]         N rounds, 30 by default
#
# Build both trees first (scripts/test.sh). The load is ended by its pids
# when the script ends, however it ends. A test's output from each failed
# run is kept in $KELVORA_SOAK_LOGS (default: a new temporary folder).
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
jobs=$(nproc)
logs=${KELVORA_SOAK_LOGS:-$(mktemp -d "${TMPDIR:-/tmp}/kelvora-soak.XXXXXX")}
mkdir -p "$logs"
trees=(build build-sanitize)
for tree in "${trees[@]}"; do
    [ -f "$tree/CTestTestfile.cmake" ] || { echo "no $tree/: run scripts/test.sh first" >&2; exit 2; }
done

load_pids=()
stop_load() {
    local pid
    for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${load_pids[@]}"; do wait "$pid" 2>/dev/null; done
    load_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$jobs"); do
    (while :; do :; done) &
    load_pids+=($!)
done
echo "== load: $jobs busy processes (pids ${load_pids[*]})"

declare -A failures runs_failed
started=$SECONDS
for round in $(seq "$rounds"); do
    for tree in "${trees[@]}"; do
        round_start=$SECONDS
        if [ "$tree" = build-sanitize ]; then
            # shellcheck source=sanitizer-env.sh
            out=$(. scripts/sanitizer-env.sh && ctest --test-dir "$tree" --output-on-failure -j "$jobs" 2>&1)
        else
            out=$(ctest --test-dir "$tree" --output-on-failure -j "$jobs" 2>&1)
        fi
        status=$?
        summary=$(grep -E '^[0-9]+% tests passed' <<<"$out")
        echo "round $round/$rounds $tree: ${summary:-no summary (status $status)} in $((SECONDS - round_start)) s"
        if [ "$status" -ne 0 ]; then
            runs_failed[$tree]=$((${runs_failed[$tree]:-0} + 1))
            printf '%s\n' "$out" >"$logs/$tree-round$round.log"
            # ctest's own list of the tests that failed in this run.
            while IFS=: read -r _ name; do
                [ -n "$name" ] || continue
                failures["$tree|$name"]=$((${failures["$tree|$name"]:-0} + 1))
                echo "  failed: $name"
            done <"$tree/Testing/Temporary/LastTestsFailed.log"
        fi
    done
done
stop_load

echo
echo "== soak: $rounds rounds of both trees under load, $((SECONDS - started)) s"
for tree in "${trees[@]}"; do
    echo "$tree: ${runs_failed[$tree]:-0} of $rounds runs failed"
    for key in "${!failures[@]}"; do
        [ "${key%%|*}" = "$tree" ] && printf '  %-70s %d of %d\n' "${key#*|}" "${failures[$key]}" "$rounds"
    done
done
total=0
for tree in "${trees[@]}"; do total=$((total + ${runs_failed[$tree]:-0})); done
[ "$total" -eq 0 ] && echo "no failures" || echo "failed runs kept in $logs"
[ "$total" -eq 0 ]
