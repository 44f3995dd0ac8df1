#!/usr/bin/env bash
# The real program, played with real X input: a private Xvfb screen, openbox
# as window manager, xdotool for keys and clicks and ImageMagick screenshots
# read back pixel by pixel.
#
#   tests/e2e/run_e2e.sh path/to/kelvora
#
# Screenshots go to $KELVORA_E2E_SHOTS (a new temporary folder when unset);
# their paths are printed. Every process the script starts is ended by its
# pid when the script ends, however it ends.
set -euo pipefail

game=${1:?usage: run_e2e.sh path/to/kelvora}
[ -x "$game" ] || { echo "not an executable: $game" >&2; exit 2; }
for tool in Xvfb openbox xdotool xwininfo xprop import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-e2e.XXXXXX")
shots=${KELVORA_E2E_SHOTS:-$(mktemp -d "${TMPDIR:-/tmp}/kelvora-e2e-shots.XXXXXX")}
mkdir -p "$shots"
rm -f "$shots"/[0-9][0-9]-*.png  # this script's own shots of an earlier run

# shellcheck source=../x_session.sh
. "$(dirname "$0")/../x_session.sh"
game_pid=""
cleanup() {
    stop_pid "$game_pid"
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failures=0
step=""
pass() { echo "  ok   $*"; }
fail() {
    echo "  FAIL $*"
    failures=$((failures + 1))
}
check() {  # check DESCRIPTION CONDITION...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
# check_min / check_max DESCRIPTION VALUE LIMIT: a pixel count against its
# limit, with the count shown.
check_min() { if [ "$2" -ge "$3" ]; then pass "$1 ($2 px, at least $3)"; else fail "$1 ($2 px, wanted at least $3)"; fi; }
check_max() { if [ "$2" -le "$3" ]; then pass "$1 ($2 px, at most $3)"; else fail "$1 ($2 px, wanted at most $3)"; fi; }
fatal() {
    echo "FATAL ($step): $*" >&2
    [ -f "$work/game.log" ] && { echo "--- program output ---" >&2; cat "$work/game.log" >&2; }
    exit 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# ---- The screen ------------------------------------------------------------
step="starting Xvfb and openbox"
start_x_session "$work" || fatal "no X screen"
echo "Xvfb on $DISPLAY"

# ---- Reading the screen ----------------------------------------------------
readonly CLIENT_W=734 CLIENT_H=680 TWIPS=15
readonly BG="0 176 255"
rgb() {  # rgb NAME: the colour's three channels
    case $1 in
        background) echo "$BG" ;;
        green) echo "0 255 0" ;;    # the hide bar and the lines
        orange) echo "255 128 0" ;; # the Continue buttons' face
        yellow) echo "255 255 0" ;; # the title tiles' letters
        *) echo "0 0 0" ;;
    esac
}
left=0 top=0  # the client area's top-left on the screen
shot=""
shot_n=0

screenshot() {  # screenshot NAME: the whole screen, now
    shot_n=$((shot_n + 1))
    shot=$(printf '%s/%02d-%s.png' "$shots" "$shot_n" "$1")
    import -window root "$shot"
    echo "  shot $shot"
}

px() { echo $((($1 + TWIPS / 2) / TWIPS)); }  # twips to client pixels, to the nearest

# region X Y W H [COLOUR]: counts over a rectangle of the client area in
# the last screenshot. Prints "total near nonbg dark": pixels within 60 of
# the colour in every channel, pixels more than 60 from the background in
# some channel, and pixels with no channel above 110 (text).
region() {
    local x=$1 y=$2 w=$3 h=$4 colour g b
    read -r colour g b <<<"$(rgb "${5:-none}")"
    convert "$shot" -crop "${w}x${h}+$((left + x))+$((top + y))" +repage -depth 8 txt:- |
        awk -F'[(),]' -v cr="$colour" -v cg="$g" -v cb="$b" -v tol=60 '
            function abs(v) { return v < 0 ? -v : v }
            NR > 1 {
                r = $3; gg = $4; bb = $5; n++
                if (abs(r - cr) <= tol && abs(gg - cg) <= tol && abs(bb - cb) <= tol) near++
                if (abs(r - 0) > tol || abs(gg - 176) > tol || abs(bb - 255) > tol) nonbg++
                if (r <= 110 && gg <= 110 && bb <= 110) dark++
            }
            END { printf "%d %d %d %d\n", n, near, nonbg, dark }'
}
# Field N of region's answer, as a number.
count() {
    local field=$1
    shift
    region "$@" | awk -v f="$field" '{ print $f }'
}
near() { count 2 "$@"; }
nonbg() { count 3 "$@"; }
dark() { count 4 "$@"; }

at_least() { [ "$1" -ge "$2" ]; }
at_most() { [ "$1" -le "$2" ]; }

# A control's rectangle from its twips, as "x y w h" in client pixels.
box() { echo "$(px "$1") $(px "$2") $(px "$3") $(px "$4")"; }

# The five sticks of round phase 1 and the points where they show above the
# hide bar.
readonly STICK_LEFTS=(4200 4680 5160 5640 6120)
readonly LAID_TOP=4680 RISEN_TOP=480
stick_x() { echo $(($(px "$1") + 12)); }  # the middle of the stick's wood
# Is there wood at the stick's middle, 5 px high around this client row?
wood_at() {  # wood_at LEFT_TWIPS ROW
    at_least "$(nonbg "$(($(stick_x "$1") - 1))" "$2" 3 5)" 12
}
no_wood_at() {
    at_most "$(nonbg "$(($(stick_x "$1") - 1))" "$2" 3 5)" 0
}
sticks_laid() {
    local l
    for l in "${STICK_LEFTS[@]}"; do wood_at "$l" $(($(px $LAID_TOP) + 20)) || return 1; done
}
others_laid() {  # others_laid PICKED_LEFT
    local l
    for l in "${STICK_LEFTS[@]}"; do
        [ "$l" = "$1" ] || wood_at "$l" $(($(px $LAID_TOP) + 20)) || return 1
    done
}
no_sticks_laid() {
    local l
    for l in "${STICK_LEFTS[@]}"; do no_wood_at "$l" $(($(px $LAID_TOP) + 20)) || return 1; done
}

# Lblvaihe (the phase title) without the five stick columns, which run
# through it once the sticks are laid: three strips between the sticks and
# the two ends.
title_strips_nonbg() {
    local y h total=0 x0=200 x1 l
    y=$(px 5040)
    h=$(px 495)
    for l in "${STICK_LEFTS[@]}" 7695; do
        x1=$(px "$l")
        [ "$x1" -gt "$x0" ] && total=$((total + $(nonbg "$x0" "$y" $((x1 - x0)) "$h")))
        x0=$(($(px "$l") + 25))
    done
    echo "$total"
}

# The hide bar: green at both ends; the asking one says "Draw one stick!"
# in black across its middle.
bar_ends_green() {
    local x y w
    x=$(px 2880)
    y=$(($(px 5640) + 4))
    w=$(px 4935)
    at_least "$(near $((x + 2)) "$y" 8 32 green)" 240 && at_least "$(near $((x + w - 10)) "$y" 8 32 green)" 240
}
bar_asks() { at_least "$(dark $(($(px 2880) + 100)) $(($(px 5640) + 8)) 130 24)" 60; }
bar_plain() { at_most "$(dark $(($(px 2880) + 100)) $(($(px 5640) + 8)) 130 24)" 0; }
bar_gone() { at_most "$(near $(($(px 2880) + 2)) $(($(px 5640) + 4)) 8 32 green)" 0; }
plain_bar() { bar_ends_green && bar_plain; }
asking_bar() { bar_ends_green && bar_asks; }

# Lbltulos, the result of a draw, and the orange Continue under the bar.
# shellcheck disable=SC2046
result_text() { dark $(box 3000 120 4695 255); }
# shellcheck disable=SC2046
continue_face() { near $(box 3000 5760 4695 375) orange; }

# The 17 yellow-letter tiles of the title row.
readonly TILE_LEFTS=(900 1380 1860 2340 2820 3300 3780 4260 4740 5220 5700 6660 7140 7620 8100 9060 9540)
title_row_tiles() {  # prints how many tiles show yellow letters
    local n=0 l
    for l in "${TILE_LEFTS[@]}"; do
        [ "$(near "$(px "$l")" "$(px 2740)" 33 33 yellow)" -ge 25 ] && n=$((n + 1))
    done
    echo "$n"
}

is_background() {  # is_background SCREEN_X SCREEN_Y, in the last screenshot
    local p
    p=$(convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 txt:- | awk -F'[(),]' 'NR == 2 { print $3, $4, $5 }')
    [ "$p" = "$BG" ]
}

# The client area's corners are background; just outside it, left, right
# and above, they are not (frame, frame, menu bar).
client_edges() {
    is_background "$left" "$top" && is_background $((left + CLIENT_W - 1)) $((top + CLIENT_H - 1)) &&
        ! is_background $((left - 1)) $((top + 100)) && ! is_background $((left + CLIENT_W)) $((top + 100)) &&
        ! is_background $((left + 100)) $((top - 1))
}

# ---- The program -----------------------------------------------------------
wid=""
start_game() {
    step="starting the game"
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Kelvora$' | head -n1) ||
        fatal "no window named Kelvora within 20 s"
    [ -n "$wid" ] || fatal "no window named Kelvora"
    timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] && return 0
        sleep 0.1
        xdotool windowactivate "$wid" >/dev/null 2>&1 || true
    done
    fatal "the game's window did not become active"
}

# Waits until the game's process ends and sets exit_status to its exit
# status, or to "running" when it has not ended in time.
exit_status=""
wait_exit() {  # wait_exit SECONDS
    local _
    exit_status=running
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            exit_status=0
            wait "$game_pid" || exit_status=$?
            game_pid=""
            return
        fi
        sleep 0.1
    done
}

# The number of the game's windows on screen: the main one, and a menu
# while one is open.
shown_windows() { xdotool search --onlyvisible --pid "$game_pid" --name '^Kelvora$' 2>/dev/null | wc -l; }

# Opens the File menu with Alt+F and picks an entry by its access letter.
menu_file() {  # menu_file LETTER
    local _
    xdotool key alt+f
    for _ in $(seq 50); do [ "$(shown_windows)" -ge 2 ] && break; sleep 0.05; done
    [ "$(shown_windows)" -ge 2 ] || fatal "Alt+F opened no menu"
    xdotool key "$1"
    for _ in $(seq 50); do [ "$(shown_windows)" -le 1 ] && break; sleep 0.05; done
}

echo "Run 1: title, one pick, Continue, Stop, Exit"
start_game
step="finding the client area"
# The window Qt maps holds the menu bar above the client area.
geometry=$(xwininfo -id "$wid")
win_x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
win_y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
win_w=$(awk '/Width:/ { print $2 }' <<<"$geometry")
win_h=$(awk '/Height:/ { print $2 }' <<<"$geometry")
[ "$win_w" -eq $CLIENT_W ] || fatal "window is $win_w px wide, not $CLIENT_W"
[ "$win_h" -gt $CLIENT_H ] || fatal "window is $win_h px high: no room for a menu bar above $CLIENT_H px"
left=$win_x
# The first paint: background in the middle of the window.
for _ in $(seq 50); do
    shot="$work/probe.png"
    import -window root "$shot"
    is_background $((win_x + CLIENT_W / 2)) $((win_y + win_h / 2)) && break
    sleep 0.1
done
screenshot title
# The first background row below the menu bar, down the middle.
top=-1
for y in $(seq "$win_y" $((win_y + win_h - 1))); do
    if is_background $((win_x + CLIENT_W / 2)) "$y"; then top=$y; break; fi
done
[ "$top" -ge 0 ] || fatal "no background colour in the window"
check "client area starts below the menu bar at screen y $top, as the window's height says ($((win_y + win_h - CLIENT_H)))" \
    [ "$top" -eq $((win_y + win_h - CLIENT_H)) ]
top=$((win_y + win_h - CLIENT_H))
echo "  client area at $left,$top, ${CLIENT_W}x$CLIENT_H"
check "client area's corners are background and the frame is outside" \
    client_edges
check_min "title screen: background fills most of the client area" \
    "$(near 0 0 $CLIENT_W $CLIENT_H background)" $((CLIENT_W * CLIENT_H * 8 / 10))
check "title screen: the title row shows all 17 tiles" [ "$(title_row_tiles)" -eq 17 ]
check "title screen: no stick is laid" no_sticks_laid

step="F2"
xdotool key F2
f2=$(now_ms)
screenshot phase-title
taken=$(($(now_ms) - f2))
if [ "$taken" -lt 1800 ]; then
    check_min "during the wait: the phase title shows in Lblvaihe" "$(title_strips_nonbg)" 150
    check "during the wait: no stick is laid yet" no_sticks_laid
    check "during the wait: the plain hide bar shows" plain_bar
else
    fail "screenshot of the 2 s wait came $taken ms after F2, too late to see the wait"
fi
check "the board: the title row has left for the left strip" [ "$(title_row_tiles)" -eq 0 ]

step="the sticks"
sleep "$(awk -v t=$((2600 - ($(now_ms) - f2))) 'BEGIN { print (t > 0 ? t / 1000 : 0) }')"
screenshot sticks
check_max "after the wait: the phase title is gone" "$(title_strips_nonbg)" 0
check "after the wait: the five sticks' tops show above the bar" sticks_laid
check "after the wait: the asking hide bar shows, green at both ends" asking_bar
check_max "after the wait: no result text in Lbltulos" "$(result_text)" 0
check_max "after the wait: no Continue yet" "$(continue_face)" 0

step="picking the middle stick"
middle=5160
xdotool mousemove --sync $((left + $(stick_x $middle))) $((top + $(px $LAID_TOP) + 10))
xdotool click 1
clicked=$(now_ms)
sleep 0.2
screenshot rising
taken=$(($(now_ms) - clicked))
if [ "$taken" -lt 450 ]; then
    # Its top is on the way up: wood above the row it was laid at, none yet
    # where it stops.
    check_min "mid-rise ($taken ms): the picked stick's top has left its place" \
        "$(nonbg $(($(stick_x $middle) - 1)) 60 3 $(($(px $LAID_TOP) - 60 - 4)))" 6
    check "mid-rise: it is not yet at the top" no_wood_at $middle $(($(px $RISEN_TOP) + 10))
    check_max "mid-rise: no result text yet" "$(result_text)" 0
    check "mid-rise: the hide bar no longer asks" plain_bar
else
    echo "  note: the mid-rise screenshot came $taken ms after the click; mid-rise checks skipped"
fi
sleep "$(awk -v t=$((1100 - ($(now_ms) - clicked))) 'BEGIN { print (t > 0 ? t / 1000 : 0) }')"
screenshot risen
check "risen: the picked stick stands at the top" wood_at $middle $(($(px $RISEN_TOP) + 10))
check "risen: the other four stay laid" others_laid $middle
check_min "risen: the result text shows in Lbltulos" "$(result_text)" 40
# Continue is 313 x 25 px; its face, less bevel and caption, fills most of it.
check_min "risen: the orange Continue shows" "$(continue_face)" 5000

step="Alt+C"
xdotool key alt+c
sleep 0.4
screenshot next-draw
check_max "Continue: the button is gone" "$(continue_face)" 0
check_max "Continue: the result text is gone" "$(result_text)" 0
check "Continue: the next draw's five sticks are laid at once" sticks_laid
check "Continue: the risen stick is gone from the top" no_wood_at $middle $(($(px $RISEN_TOP) + 10))
check "Continue: the hide bar asks again" asking_bar

step="File > Stop"
menu_file t
sleep 0.3
screenshot stopped
check "Stop: the title row is back with all 17 tiles" [ "$(title_row_tiles)" -eq 17 ]
# shellcheck disable=SC2046
check_min "Stop: \"Final score\" shows in Lblfinal1" "$(dark $(box 3240 3480 4455 495))" 100
# shellcheck disable=SC2046
check_min "Stop: the score shows in Lblfinal2" "$(dark $(box 3240 3840 4455 495))" 30
check "Stop: the sticks are gone" no_sticks_laid
check "Stop: the hide bar is gone" bar_gone

step="File > Exit"
menu_file e
wait_exit 5
check "Exit: the program ends with status 0 (got: $exit_status)" [ "$exit_status" = 0 ]

echo "Run 2: closed by the window manager"
start_game
step="Alt+F4"
sleep 0.5
screenshot before-close
check "a fresh start shows the title row" [ "$(title_row_tiles)" -eq 17 ]
xdotool key alt+F4
wait_exit 5
check "Alt+F4 through openbox: the program ends with status 0 (got: $exit_status)" [ "$exit_status" = 0 ]

echo "Screenshots in $shots"
if [ "$failures" -gt 0 ]; then
    echo "--- program output ---" >&2
    cat "$work/game.log" >&2
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
