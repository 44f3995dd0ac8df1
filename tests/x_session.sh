# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the end-to-end test and the benchmarks: a private X screen with
# a window manager of our own configuration, and the ending of every process
# started on it by its pid.
#
#   start_x_session WORKDIR [WxH]
#                             starts Xvfb (a 1024x768 screen unless WxH says
#                             otherwise) and openbox, exports DISPLAY and a
#                             Qt environment that ignores the user's scaling;
#                             after stop_x_session it may start another
#   stop_pid PID              ends one process, politely first
#   stop_x_session            ends openbox, then Xvfb
#
# Xvfb takes the first free display number unless KELVORA_X_DISPLAY names
# one (KELVORA_X_DISPLAY=:57), for example to watch the screen with a VNC
# server or to keep runs side by side apart; start_x_session fails with a
# message when that display is already taken.

x_xvfb_pid="" x_wm_pid=""

stop_pid() {
    local pid=$1
    [ -n "$pid" ] || return 0
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

stop_x_session() {
    stop_pid "$x_wm_pid"
    stop_pid "$x_xvfb_pid"
    x_wm_pid="" x_xvfb_pid=""
}

# Returns 1 with a message on stderr when the screen cannot be had.
start_x_session() {
    local work=$1 size=${2:-1024x768} wanted=()
    [[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "start_x_session: not a screen size such as 1280x1024: $size" >&2; return 1; }
    if [ -n "${KELVORA_X_DISPLAY:-}" ]; then
        [[ $KELVORA_X_DISPLAY =~ ^:[0-9]+$ ]] ||
            { echo "KELVORA_X_DISPLAY=$KELVORA_X_DISPLAY: not a display of this machine such as :57" >&2; return 1; }
        if timeout 10 xprop -display "$KELVORA_X_DISPLAY" -root >/dev/null 2>&1; then
            echo "KELVORA_X_DISPLAY=$KELVORA_X_DISPLAY: the display is taken, an X server already answers there" >&2
            return 1
        fi
        wanted=("$KELVORA_X_DISPLAY")
    fi
    # With a display named, Xvfb still writes its number to the descriptor
    # once it listens; without one, it picks a free number and writes that.
    # A session before this one left its number in the file.
    rm -f "$work/display"
    Xvfb "${wanted[@]}" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    x_xvfb_pid=$!
    # Generous limits: they only end a session that will never come up.
    local deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ -s "$work/display" ] && break
        if ! kill -0 "$x_xvfb_pid" 2>/dev/null; then
            if [ ${#wanted[@]} -gt 0 ]; then
                echo "KELVORA_X_DISPLAY=$KELVORA_X_DISPLAY: Xvfb could not take the display (taken, or its socket or lock file left behind): $(cat "$work/xvfb.log")" >&2
            else
                echo "Xvfb ended: $(cat "$work/xvfb.log")" >&2
            fi
            return 1
        fi
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb gave no display number within 30 s" >&2; return 1; }
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY

    # Our own settings, so a user's cannot change focus or the keys: new
    # windows take the focus and Alt+F4 closes the active one.
    cat >"$work/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
XML
    openbox --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
    x_wm_pid=$!
    deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$x_wm_pid" 2>/dev/null || { echo "openbox ended: $(cat "$work/openbox.log")" >&2; return 1; }
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "openbox did not come up within 30 s" >&2; return 1; }

    [ -d "$work/runtime" ] || mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
    unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORMTHEME
}
