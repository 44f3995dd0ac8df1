#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Started where no window can be opened (no display at all, a display that
# no X server answers, a Qt platform that does not exist), the program says
# in one line what it could not open and ends with status 1, never with
# Qt's abort.
#
#   cannot_open_window.sh path/to/kelvora
set -uo pipefail
game=${1:?usage: cannot_open_window.sh path/to/kelvora}

# A display number that no X server of this machine holds.
free=86
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

fail=0
try() {  # try WHAT EXPECTED_TEXT [VARIABLE=VALUE...]
    local what=$1 expected=$2 out status
    shift 2
    # A window that opens after all would wait for the player: the time
    # limit ends the run, which then fails.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 120 "$game" 2>&1 </dev/null)
    status=$?
    echo "$what: status $status: $out"
    [ "$status" -eq 1 ] || { echo "  wanted status 1"; fail=1; }
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "  wanted one line"; fail=1; }
    grep -qF -- "$expected" <<<"$out" || { echo "  the line should say: $expected"; fail=1; }
}

try "no display" "no display"
try "a display no X server answers" "cannot open the window with DISPLAY=:$free" DISPLAY=":$free"
try "a platform that does not exist" "cannot open the window with QT_QPA_PLATFORM=no-such-platform" \
    QT_QPA_PLATFORM=no-such-platform
exit $fail
