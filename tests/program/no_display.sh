#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Started with no display at all, the program says so in one line and ends
# with status 1.
#
#   no_display.sh path/to/kelvora
set -uo pipefail
game=${1:?usage: no_display.sh path/to/kelvora}
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>&1 </dev/null)
status=$?
echo "status $status: $out"
fail=0
[ "$status" -eq 1 ] || { echo "wanted status 1"; fail=1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "wanted one line"; fail=1; }
grep -q 'no display' <<<"$out" || { echo "the line should say there is no display"; fail=1; }
exit $fail
