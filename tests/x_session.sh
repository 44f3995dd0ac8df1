# Sourced by the end-to-end test and the benchmarks: a private X screen with
# a window manager of our own configuration, and the ending of every process
# started on it by its pid.
#
#   start_x_session WORKDIR   starts Xvfb and openbox, exports DISPLAY and a
#                             Qt environment that ignores the user's scaling
#   stop_pid PID              ends one process, politely first
#   stop_x_session            ends openbox, then Xvfb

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
}

# Returns 1 with a message on stderr when the screen cannot be had.
start_x_session() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    x_xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$x_xvfb_pid" 2>/dev/null || { echo "Xvfb ended: $(cat "$work/xvfb.log")" >&2; return 1; }
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb gave no display number" >&2; return 1; }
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
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$x_wm_pid" 2>/dev/null || { echo "openbox ended: $(cat "$work/openbox.log")" >&2; return 1; }
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "openbox did not come up" >&2; return 1; }

    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
    unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORMTHEME
}
