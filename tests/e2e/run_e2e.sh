#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program, played with real X input: a private Xvfb screen, openbox
# as window manager, xdotool for keys and clicks and ImageMagick screenshots
# read back pixel by pixel.
#
#   tests/e2e/run_e2e.sh path/to/kelvora path/to/desktop-entry [path/to/xkb_group]
#
# Run 1 checks that the window's WM_CLASS is the class the desktop entry
# names (StartupWMClass), by which a dock ties the window to the entry; it
# then plays a pick, presses Alt+C with the File menu open, holds the left
# button on Continue and lets it go, picks with a click whose release the X
# server stamps beside the stick, presses Alt+C, plays another pick and, when setxkbmap and xkb_group (the small tool
# beside this script that locks a layout group) are there, presses Alt+C
# with the keyboard layouts us,ru and the Russian group locked, then stops
# the game and exits. Run 2 closes the window through the window manager.
# Run 3 starts the game at double size (QT_SCALE_FACTOR=2) on a 1280x1024
# screen, where the window is larger than the screen, and looks for its
# frame on the screen.
#
# After each key press, click, menu choice or close, the script takes
# screenshots until one shows the state the action leads to, then checks
# that screenshot. Nothing is decided by a fixed sleep: the only limit is
# WAIT_LIMIT_S, long enough for a sanitizer build on a loaded machine, and
# it only ends a run that is broken. Every check is run a second time on the
# screenshot of the state before the action, where it must fail: a check
# that holds there as well proves nothing and is reported as a failure.
#
# Screenshots go to $KELVORA_E2E_SHOTS (a new temporary folder when unset);
# their paths are printed. KELVORA_X_DISPLAY=:N puts the X screen on
# display :N instead of a free one (see tests/x_session.sh). Every process
# the script starts is ended by its pid when the script ends, however it
# ends.
set -euo pipefail

usage="usage: run_e2e.sh path/to/kelvora path/to/desktop-entry [path/to/xkb_group]"
game=${1:?$usage}
desktop_entry=${2:?$usage}
[ -x "$game" ] || { echo "not an executable: $game" >&2; exit 2; }
[ -f "$desktop_entry" ] || { echo "no desktop entry: $desktop_entry" >&2; exit 2; }
layout_tool=${3:-}
[ -z "$layout_tool" ] || [ -x "$layout_tool" ] || { echo "not an executable: $layout_tool" >&2; exit 2; }
for tool in Xvfb openbox xdotool xwininfo xprop import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-e2e.XXXXXX")
shots=${KELVORA_E2E_SHOTS:-$(mktemp -d "${TMPDIR:-/tmp}/kelvora-e2e-shots.XXXXXX")}
mkdir -p "$shots"
rm -f "$shots"/[0-9][0-9]-*.png  # this script's own shots of an earlier run

# shellcheck source=SCRIPTDIR/../x_session.sh
. "$(dirname "$0")/../x_session.sh"
game_pid=""
cleanup() {
    stop_pid "$game_pid"
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# How long to wait for a state before giving the run up.
readonly WAIT_LIMIT_S=30

# ---- Reporting -------------------------------------------------------------
failures=0
step=""
pass() { echo "  ok   $*"; }
fail() {
    echo "  FAIL $*"
    failures=$((failures + 1))
}
fatal() {
    echo "FATAL ($step): $*" >&2
    [ -f "$work/game.log" ] && { echo "--- program output ---" >&2; cat "$work/game.log" >&2; }
    echo "Screenshots in $shots" >&2
    exit 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A predicate measures the screen and says with `note` what it saw, for the
# report.
seen=""
note() { seen+="${seen:+; }$*"; }
at_least() {  # at_least WHAT VALUE LIMIT
    note "$1 $2, at least $3"
    [ "$2" -ge "$3" ]
}
at_most() {  # at_most WHAT VALUE LIMIT
    note "$1 $2, at most $3"
    [ "$2" -le "$3" ]
}
within() {  # within WHAT VALUE LOW HIGH
    note "$1 $2, from $3 to $4"
    [ "$2" -ge "$3" ] && [ "$2" -le "$4" ]
}
each_at_least() {  # each_at_least WHAT LIMIT COUNT...
    local what=$1 limit=$2 c all=0
    shift 2
    note "$what $*, each at least $limit"
    for c; do [ "$c" -ge "$limit" ] || all=1; done
    return "$all"
}
each_at_most() {  # each_at_most WHAT LIMIT COUNT...
    local what=$1 limit=$2 c all=0
    shift 2
    note "$what $*, each at most $limit"
    for c; do [ "$c" -le "$limit" ] || all=1; done
    return "$all"
}

# The state a check reads: the shot of the state an action led to, the shot
# of the state before it, and the same two for the program's exit status
# ("running" while it runs).
shot="" prev_shot=""
exit_status="" prev_exit_status=""
shot_name() { basename "$1" .ppm; }

# check DESCRIPTION PREDICATE [ARGUMENT...]: the predicate must hold on the
# new state and fail on the state before.
check() {
    local what=$1 now_shot=$shot now_status=$exit_status held=false
    shift
    seen=""
    if "$@"; then pass "$what ($seen)"; else fail "$what ($seen)"; fi
    shot=$prev_shot exit_status=$prev_exit_status seen=""
    "$@" && held=true
    shot=$now_shot exit_status=$now_status
    if $held; then
        fail "  cannot fail: holds on the screen before, $(shot_name "$prev_shot") ($seen)"
    else
        pass "  and fails on the screen before, $(shot_name "$prev_shot") ($seen)"
    fi
}

# ---- Screenshots and waiting for a state -----------------------------------
# Shots are read as PPM (quick to decode) and kept as PNG to look at.
shot_n=0
kept=""
probe=""
take_probe() {  # fails when the screen could not be read
    probe=$work/probe.ppm
    import -window root "$probe" 2>>"$work/import.log" || { rm -f "$probe"; return 1; }
}
keep_probe() {  # keep_probe NAME: the probe becomes the numbered shot NAME, in $kept
    shot_n=$((shot_n + 1))
    kept=$(printf '%s/%02d-%s.ppm' "$work" "$shot_n" "$1")
    mv "$probe" "$kept"
    convert "$kept" "$shots/$(shot_name "$kept").png"
}
rename_shot() {  # rename_shot NAME: gives the last shot a new name
    local renamed
    renamed=$(printf '%s/%02d-%s.ppm' "$work" "$shot_n" "$1")
    mv "$shot" "$renamed"
    mv "$shots/$(shot_name "$shot").png" "$shots/$(shot_name "$renamed").png"
    shot=$renamed
    echo "  shot renamed $shots/$(shot_name "$shot").png"
}

# await NAME WHAT PREDICATE [ARGUMENT...]: screenshots until the predicate
# holds on one, which becomes the shot NAME; the shot it follows becomes the
# screen before. Gives the run up after WAIT_LIMIT_S. Sets shot_at to the
# time the shot was done.
shot_at=0
await() {
    local name=$1 what=$2 start polls=0 current=$shot found
    shift 2
    start=$(now_ms)
    while :; do
        found=0
        if take_probe; then
            shot_at=$(now_ms)
            polls=$((polls + 1))
            shot=$probe
            "$@" && found=1
            shot=$current
        fi
        [ "$found" = 1 ] && break
        if [ $(($(now_ms) - start)) -ge $((WAIT_LIMIT_S * 1000)) ]; then
            [ -f "$probe" ] || fatal "waited $WAIT_LIMIT_S s for $what; the screen could not be read: $(tail -n 3 "$work/import.log")"
            keep_probe "$name-never"
            fatal "waited $WAIT_LIMIT_S s for $what; the last screenshot is $shots/$(shot_name "$kept").png"
        fi
    done
    keep_probe "$name"
    prev_shot=$shot shot=$kept
    echo "  shot $shots/$(shot_name "$shot").png: $what, done $((shot_at - start)) ms after the wait began, $polls screenshot(s)"
}

# ---- The screen ------------------------------------------------------------
step="starting Xvfb and openbox"
start_x_session "$work" || fatal "no X screen"
echo "Xvfb on $DISPLAY"

# ---- Reading the screen ----------------------------------------------------
readonly CLIENT_W=734 CLIENT_H=680 TWIPS=15
rgb() {  # rgb NAME: the colour's three channels
    case $1 in
        background) echo "0 176 255" ;;
        green) echo "0 255 0" ;;    # the hide bar and the lines
        orange) echo "255 128 0" ;; # the Continue buttons' face
        yellow) echo "255 255 0" ;; # the title tiles' letters
        black) echo "0 0 0" ;;      # the bare root window
        *) echo "0 0 0" ;;
    esac
}
left=0 top=0  # the client area's top-left on the screen

px() { echo $((($1 + TWIPS / 2) / TWIPS)); }  # twips to client pixels, to the nearest
# A control's rectangle from its twips, as "x y w h" in client pixels.
box() { echo "$(px "$1") $(px "$2") $(px "$3") $(px "$4")"; }

# counts KIND BOX...: for each box ("x y w h" in client pixels) of the
# current shot, the number of its pixels of one kind, on one line. KIND is
# near-COLOUR (within 60 of the colour in every channel), nonbg (more than
# 60 from the background in some channel) or dark (no channel above 110:
# text). One convert reads the rectangle around all the boxes.
counts() {
    local kind=$1 x0=100000 y0=100000 x1=0 y1=0 b x y w h cr cg cb
    shift
    for b; do
        read -r x y w h <<<"$b"
        [ "$x" -lt "$x0" ] && x0=$x
        [ "$y" -lt "$y0" ] && y0=$y
        [ $((x + w)) -gt "$x1" ] && x1=$((x + w))
        [ $((y + h)) -gt "$y1" ] && y1=$((y + h))
    done
    read -r cr cg cb <<<"$(rgb "${kind#near-}")"
    convert "$shot" -crop "$((x1 - x0))x$((y1 - y0))+$((left + x0))+$((top + y0))" +repage -depth 8 txt:- |
        awk -F'[(),:]' -v kind="$kind" -v boxes="$*" -v ox="$x0" -v oy="$y0" \
            -v cr="$cr" -v cg="$cg" -v cb="$cb" -v tol=60 '
            function abs(v) { return v < 0 ? -v : v }
            BEGIN {
                n = split(boxes, v, " ") / 4
                for (i = 0; i < n; i++) {
                    bx[i] = v[4 * i + 1]; by[i] = v[4 * i + 2]
                    bw[i] = v[4 * i + 3]; bh[i] = v[4 * i + 4]; c[i] = 0
                }
            }
            NR > 1 {
                x = $1 + ox; y = $2 + oy; r = $4; g = $5; b = $6
                if (kind == "dark") hit = r <= 110 && g <= 110 && b <= 110
                else if (kind == "nonbg") hit = abs(r) > tol || abs(g - 176) > tol || abs(b - 255) > tol
                else hit = abs(r - cr) <= tol && abs(g - cg) <= tol && abs(b - cb) <= tol
                if (hit)
                    for (i = 0; i < n; i++)
                        if (x >= bx[i] && x < bx[i] + bw[i] && y >= by[i] && y < by[i] + bh[i]) c[i]++
            }
            END { for (i = 0; i < n; i++) printf "%s%d", i ? " " : "", c[i]; print "" }'
}
count() {  # count KIND X Y W H: one box's count
    counts "$1" "$2 $3 $4 $5"
}
sum() { echo $(($(echo "$@" | tr ' ' '+'))); }

# exactly COLOUR X Y W H: the pixels of exactly that colour in a box; for
# large boxes, where a pixel listing would be slow. Every other pixel is
# made black and the colour white (by way of a colour the screen never
# shows, so that white and black themselves can be counted).
exactly() {
    local r g b
    read -r r g b <<<"$(rgb "$1")"
    convert "$shot" -crop "${4}x${5}+$((left + $2))+$((top + $3))" +repage \
        -fill "rgb(1,2,3)" +opaque "rgb($r,$g,$b)" -fill white -opaque "rgb($r,$g,$b)" \
        -fill black -opaque "rgb(1,2,3)" -format '%[fx:round(mean*w*h)]' info:
}

# One screen pixel of the current shot, "r g b".
pixel() {
    convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 txt:- | awk -F'[(),:]' 'NR == 2 { print $4, $5, $6 }'
}

# ---- What the board shows --------------------------------------------------
# The five sticks of round phase 1, where they are laid and where a picked
# one stops.
readonly STICK_LEFTS=(4200 4680 5160 5640 6120)
STICK_W=$(px 375) LAID_TOP=$(px 4680) RISEN_TOP=$(px 480) RISE_STEP=$(px 120)
readonly STICK_W LAID_TOP RISEN_TOP RISE_STEP
# The hide bar's box.
BAR_X=$(px 2880) BAR_Y=$(px 5640) BAR_W=$(px 4935)
readonly BAR_X BAR_Y BAR_W
stick_x() { echo $(($(px "$1") + 12)); }  # the middle of the stick's wood
# The 3 x 5 px box at the middle of each stick's column, at a client row.
stick_boxes() {  # stick_boxes ROW [LEFT...]
    local row=$1 l
    shift
    for l in "$@"; do echo "$(($(stick_x "$l") - 1)) $row 3 5"; done
}
laid_boxes() { stick_boxes $((LAID_TOP + 20)) "$@"; }

# Wood (anything but background) a little below each laid stick's top.
sticks_laid() {
    local boxes
    mapfile -t boxes < <(laid_boxes "${STICK_LEFTS[@]}")
    # shellcheck disable=SC2046
    each_at_least "wood px at the laid places" 12 $(counts nonbg "${boxes[@]}")
}
others_laid() {  # others_laid PICKED_LEFT
    local l others=() boxes
    for l in "${STICK_LEFTS[@]}"; do [ "$l" = "$1" ] || others+=("$l"); done
    mapfile -t boxes < <(laid_boxes "${others[@]}")
    # shellcheck disable=SC2046
    each_at_least "wood px at the other four's laid places" 12 $(counts nonbg "${boxes[@]}")
}
# Plain background where the sticks would be laid.
laid_places_bare() {
    local boxes
    mapfile -t boxes < <(laid_boxes "${STICK_LEFTS[@]}")
    # shellcheck disable=SC2046
    each_at_least "background px at the laid places (of 15)" 15 $(counts near-background "${boxes[@]}")
}
# Nothing in any stick column just below where a risen stick's top stands.
none_at_top() {
    local boxes
    mapfile -t boxes < <(stick_boxes $((RISEN_TOP + 10)) "${STICK_LEFTS[@]}")
    # shellcheck disable=SC2046
    each_at_most "wood px at the top" 0 $(counts nonbg "${boxes[@]}")
}

# The client row of the topmost wood in a stick's column between the result
# line and the hide bar (two of the column's three middle pixels off the
# background); -1 when the column is bare.
stick_top() {  # stick_top LEFT_TWIPS
    local x y0=26
    x=$(($(stick_x "$1") - 1))
    convert "$shot" -crop "3x$((BAR_Y - y0))+$((left + x))+$((top + y0))" +repage -depth 8 txt:- |
        awk -F'[(),:]' -v y0="$y0" -v tol=60 '
            function abs(v) { return v < 0 ? -v : v }
            NR > 1 && (abs($4) > tol || abs($5 - 176) > tol || abs($6 - 255) > tol) { n[$2 + 0]++ }
            END {
                for (y = 0; y < 400; y++) if (n[y] >= 2) { print y + y0; exit }
                print -1
            }'
}
stick_left_its_place() {  # stick_left_its_place LEFT: its top is a step or more above where it was laid
    local t
    t=$(stick_top "$1")
    within "the stick's top at row" "$t" 0 $((LAID_TOP - RISE_STEP / 2))
}
stick_on_its_way() {  # stick_on_its_way LEFT: a step or more from both ends
    within "the stick's top at row" "$(stick_top "$1")" $((RISEN_TOP + RISE_STEP / 2)) $((LAID_TOP - RISE_STEP / 2))
}
stick_at_top() {  # stick_at_top LEFT
    within "the stick's top at row" "$(stick_top "$1")" $((RISEN_TOP - 2)) $((RISEN_TOP + 2))
}

# The phase title in its box (PhaseTitle). The box's middle is where the
# sticks stand and where the title screen shows a credit picture (CopyrightCredit,
# 4460 twips from the left and 2055 wide); the phase title is wider than
# both, so its ends alone tell it apart: dark text pixels left of the first
# stick and right of the credit picture.
read -r TITLE_X TITLE_Y TITLE_W TITLE_H <<<"$(box 3000 5040 4695 495)"
CREDIT_END=$(($(px $((4460 + 2055))) + 6))
readonly TITLE_X TITLE_Y TITLE_W TITLE_H CREDIT_END
phase_title_ends() {
    # shellcheck disable=SC2046
    sum $(counts dark "$TITLE_X $TITLE_Y $(($(px "${STICK_LEFTS[0]}") - TITLE_X)) $TITLE_H" \
        "$CREDIT_END $TITLE_Y $((TITLE_X + TITLE_W - CREDIT_END)) $TITLE_H")
}
phase_title_shows() { at_least "dark px at the title box's ends" "$(phase_title_ends)" 150; }
# Nothing at all in the box outside the stick columns.
phase_title_gone() {
    local x0=$TITLE_X l boxes=()
    for l in "${STICK_LEFTS[@]}" 7695; do
        [ "$(px "$l")" -gt "$x0" ] && boxes+=("$x0 $TITLE_Y $(($(px "$l") - x0)) $TITLE_H")
        x0=$(($(px "$l") + STICK_W))
    done
    # shellcheck disable=SC2046
    at_most "non-background px in the title box between the sticks" "$(sum $(counts nonbg "${boxes[@]}"))" 0
}

# The hide bar: green at both ends; the asking one says "Draw one stick!"
# in black across its middle, the plain one nothing.
readonly BAR_ENDS=("$((BAR_X + 2)) $((BAR_Y + 4)) 8 32" "$((BAR_X + BAR_W - 10)) $((BAR_Y + 4)) 8 32")
readonly BAR_MIDDLE="$((BAR_X + 100)) $((BAR_Y + 8)) 130 24"
# shellcheck disable=SC2046
bar_ends_green() { each_at_least "green px at the bar's ends (of 256)" 240 $(counts near-green "${BAR_ENDS[@]}"); }
# shellcheck disable=SC2086
bar_text() { count dark $BAR_MIDDLE; }
asking_bar() { bar_ends_green && at_least "dark px of the bar's question" "$(bar_text)" 60; }
plain_bar() { bar_ends_green && at_most "dark px in the bar's middle" "$(bar_text)" 0; }
bar_gone() {
    # shellcheck disable=SC2086
    at_most "green px at the bar's left end" "$(count near-green ${BAR_ENDS[0]})" 0 &&
        at_least "background px there (of 256)" "$(count near-background ${BAR_ENDS[0]})" 256
}

# The result of a draw (ResultText) and the orange Continue over the bar.
# shellcheck disable=SC2046
result_text() { count dark $(box 3000 120 4695 255); }
result_shows() { at_least "dark px of the result text" "$(result_text)" 150; }
no_result() { at_most "dark px of the result text" "$(result_text)" 0; }
# Continue is 313 x 25 px; its face, less bevel and caption, fills most of it.
# shellcheck disable=SC2046
continue_face() { count near-orange $(box 3000 5760 4695 375); }
continue_shows() { at_least "orange px of Continue" "$(continue_face)" 5000; }
no_continue() { at_most "orange px of Continue" "$(continue_face)" 0; }
# Held down, Continue's bevel is sunken: the shadow runs along its top
# edge, where a raised button is lit. Its middle, to press it.
read -r CONTINUE_X CONTINUE_Y CONTINUE_W CONTINUE_H <<<"$(box 3000 5760 4695 375)"
readonly CONTINUE_X CONTINUE_Y CONTINUE_W CONTINUE_H
continue_down() {
    continue_shows &&
        at_least "dark px along Continue's top edge (of $CONTINUE_W)" \
            "$(count dark "$CONTINUE_X" "$CONTINUE_Y" "$CONTINUE_W" 1)" $((CONTINUE_W * 9 / 10))
}

# The 17 yellow-letter tiles: in a row across the title screen, or down the
# left strip beside the board.
readonly ROW_TILE_LEFTS=(900 1380 1860 2340 2820 3300 3780 4260 4740 5220 5700 6660 7140 7620 8100 9060 9540)
readonly STRIP_TILE_TOPS=(360 840 1320 1800 2280 2760 3240 3720 4200 4680 5160 6120 6600 7080 7560 8520 9000)
# How many tiles of a set of boxes show at least 25 yellow pixels.
tiles_shown() {  # tiles_shown BOX...
    local n=0 c
    for c in $(counts near-yellow "$@"); do [ "$c" -ge 25 ] && n=$((n + 1)); done
    echo "$n"
}
row_tiles() {
    local l boxes=()
    for l in "${ROW_TILE_LEFTS[@]}"; do boxes+=("$(px "$l") $(px 2740) 33 33"); done
    tiles_shown "${boxes[@]}"
}
strip_tiles() {
    local t boxes=()
    for t in "${STRIP_TILE_TOPS[@]}"; do boxes+=("$(px 120) $(px "$t") 33 33"); done
    tiles_shown "${boxes[@]}"
}
title_row_shows() { at_least "tiles in the title row" "$(row_tiles)" 17; }
tiles_down_the_strip() { at_least "tiles down the left strip" "$(strip_tiles)" 17; }
title_row_left_for_the_strip() {
    at_most "tiles in the title row" "$(row_tiles)" 0 && tiles_down_the_strip
}

# "Final score" and the score on the title screen after Stop.
# shellcheck disable=SC2046
final_score_caption() { at_least "dark px in FinalScoreHeading" "$(count dark $(box 3240 3480 4455 495))" 250; }
# shellcheck disable=SC2046
final_score_number() { at_least "dark px in FinalScore" "$(count dark $(box 3240 3840 4455 495))" 30; }

is_background() {  # is_background SCREEN_X SCREEN_Y
    [ "$(pixel "$1" "$2")" = "$(rgb background)" ]
}
# The client area's corners are background; just outside it, left, right
# and above, they are not (frame, frame, menu bar).
client_edges() {
    local corners=0 outside=0
    is_background "$left" "$top" && corners=$((corners + 1))
    is_background $((left + CLIENT_W - 1)) $((top + CLIENT_H - 1)) && corners=$((corners + 1))
    is_background $((left - 1)) $((top + 100)) || outside=$((outside + 1))
    is_background $((left + CLIENT_W)) $((top + 100)) || outside=$((outside + 1))
    is_background $((left + 100)) $((top - 1)) || outside=$((outside + 1))
    at_least "background corners" "$corners" 2 && at_least "points outside that are not background" "$outside" 3
}
# The first background row below the window's top, down its middle, is the
# client area's top.
client_top_below_menu() {
    local first
    first=$(convert "$shot" -crop "1x${win_h}+$((win_x + CLIENT_W / 2))+$win_y" +repage -depth 8 txt:- |
        awk -F'[(),:]' 'NR > 1 && $4 == 0 && $5 == 176 && $6 == 255 { print $2 + 0; found = 1; exit }
                        END { if (!found) print -1 }')
    [ "$first" -ge 0 ] && first=$((win_y + first))
    within "first background row at screen y" "$first" "$top" "$top"
}
background_fills() {
    at_least "background px" "$(exactly background 0 0 $CLIENT_W $CLIENT_H)" $((CLIENT_W * CLIENT_H * 8 / 10))
}
# The bare root window where the client area was.
window_gone() {
    at_least "black px of the bare root" "$(exactly black 0 0 $CLIENT_W $CLIENT_H)" $((CLIENT_W * CLIENT_H * 99 / 100))
}
exited_ok() { note "exit status $exit_status"; [ "$exit_status" = 0 ]; }

# ---- The program -----------------------------------------------------------
wid=""
start_game() {
    local deadline
    step="starting the game"
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    exit_status=running prev_exit_status=running
    wid=$(timeout "$WAIT_LIMIT_S" xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Kelvora$' | head -n1) ||
        fatal "no window named Kelvora within $WAIT_LIMIT_S s"
    [ -n "$wid" ] || fatal "no window named Kelvora"
    deadline=$((SECONDS + WAIT_LIMIT_S))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xdotool windowactivate "$wid" >/dev/null 2>&1 || true
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] && return 0
        sleep 0.1
    done
    fatal "the game's window did not become active within $WAIT_LIMIT_S s"
}

# The window Qt maps holds the menu bar above the client area; the client
# area fills its bottom.
win_x="" win_y="" win_w="" win_h="" last_geometry=""
read_geometry() {
    local g
    g=$(xwininfo -id "$wid" 2>/dev/null) || return 1
    win_x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$g")
    win_y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$g")
    win_w=$(awk '/Width:/ { print $2 }' <<<"$g")
    win_h=$(awk '/Height:/ { print $2 }' <<<"$g")
    left=$win_x top=$((win_y + win_h - CLIENT_H))
}
# The title row, in a window that kept its place and size from before the
# shot to after it (the window manager may still move it just after it
# shows).
title_in_place() {
    local before=$last_geometry
    read_geometry || return 1
    last_geometry="$win_x $win_y $win_w $win_h"
    [ "$last_geometry" = "$before" ] && [ "$win_w" -eq $CLIENT_W ] && [ "$win_h" -gt $CLIENT_H ] && title_row_shows
}
await_title() {  # await_title NAME
    last_geometry=""
    read_geometry && last_geometry="$win_x $win_y $win_w $win_h"
    await "$1" "the title row, in a window $CLIENT_W px wide with a menu bar above $CLIENT_H px, that keeps its place" \
        title_in_place
    echo "  window at $win_x,$win_y, ${win_w}x$win_h; client area at $left,$top, ${CLIENT_W}x$CLIENT_H"
}

# Waits for the game's process to end and sets exit_status to its status.
await_exit() {
    local deadline=$((SECONDS + WAIT_LIMIT_S))
    prev_exit_status=$exit_status
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fatal "waited $WAIT_LIMIT_S s for the program to end"
        sleep 0.05
    done
    exit_status=0
    wait "$game_pid" || exit_status=$?
    game_pid=""
    echo "  the program ended with status $exit_status"
}

# The number of the game's windows on screen: the main one, and a menu
# while one is open.
shown_windows() { xdotool search --onlyvisible --pid "$game_pid" --name '^Kelvora$' 2>/dev/null | wc -l; }

# Opens the File menu with Alt+F (or the keys given) and waits for it.
open_file_menu() {  # open_file_menu [OPENING_KEYS]
    local deadline=$((SECONDS + WAIT_LIMIT_S))
    xdotool key "${1:-alt+f}"
    until [ "$(shown_windows)" -ge 2 ]; do
        [ "$SECONDS" -lt "$deadline" ] || fatal "Alt+F opened no menu within $WAIT_LIMIT_S s"
        sleep 0.05
    done
}
# Opens the File menu and picks an entry by its access letter.
menu_file() {  # menu_file LETTER [OPENING_KEYS]
    open_file_menu "${2:-alt+f}"
    xdotool key "$1"
}

readonly PICKED=5160  # the middle stick
clicked_at=0
click_picked() {
    xdotool mousemove --sync $((left + $(stick_x $PICKED))) $((top + LAID_TOP + 10))
    xdotool click 1
    clicked_at=$(now_ms)
}
# Presses and releases the left button over the picked stick and moves on at
# once to the gap right of it, all in one xdotool command: the pointer's
# warp takes effect before the X server has taken the release from its
# queue, so the release comes stamped over the gap.
fast_click_picked() {
    local y=$((top + LAID_TOP + 10))
    xdotool mousemove $((left + $(stick_x $PICKED))) "$y" mousedown 1 mouseup 1 \
        mousemove $((left + $(px $((PICKED + 375 + 52))))) "$y"
}
# The next draw laid out, awaiting a pick: Continue gone and the bar asking.
next_draw_awaits() { no_continue && asking_bar; }

# ---- Run 1 -----------------------------------------------------------------
echo "Run 1: title, a pick, Continue held and let go, another pick and Alt+C under a Russian layout, Stop, Exit"
step="the bare screen"
take_probe
keep_probe before-start
shot=$kept
echo "  shot $shots/$(shot_name "$shot").png: the root window before the program starts"

start_game
step="the title screen"
await_title title
check "the client area starts below the menu bar, as the window's height says" client_top_below_menu
check "the client area's corners are background and the frame is outside" client_edges
check "title screen: background fills most of the client area" background_fills
check "title screen: the title row shows all 17 tiles" title_row_shows
check "title screen: no stick is laid (background where they would stand)" laid_places_bare

step="the window's class"
# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
if [ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ]; then
    pass "the window's WM_CLASS class \"$wm_class\" is the desktop entry's StartupWMClass"
else
    fail "the window's WM_CLASS class \"$wm_class\" is not the desktop entry's StartupWMClass \"$entry_class\""
fi

step="F2"
xdotool key F2
f2_at=$(now_ms)
await phase-title "the board, its tiles down the left strip" tiles_down_the_strip
check "the board: the title row has left for the left strip" title_row_left_for_the_strip
check "during the wait (shot done $((shot_at - f2_at)) ms after F2): the phase title shows in PhaseTitle" phase_title_shows
check "during the wait: the plain bar shows and no stick stands above it" eval 'plain_bar && laid_places_bare'

step="the sticks"
await sticks "the five sticks laid above the bar" sticks_laid
check "after the wait: the phase title is gone" phase_title_gone
check "after the wait: the five sticks' tops show above the bar" sticks_laid
check "after the wait: the hide bar asks for a pick, green at both ends" asking_bar
check "after the wait: no result text in ResultText over the laid sticks" eval 'no_result && sticks_laid'
check "after the wait: no Continue on the asking bar" eval 'no_continue && asking_bar'

# A rise takes 36 ticks of 15 ms. The first shot that shows the picked stick
# moving should catch it on its way; when that shot already shows it at the
# top, the try came too late, and the next draw gives another.
step="picking the middle stick"
readonly RISE_TRIES=5
caught=false
for try in $(seq $RISE_TRIES); do
    laid_shot=$shot
    click_picked
    await rising "the picked stick leaving its laid place (try $try)" stick_left_its_place $PICKED
    if ! result_shows && ! stick_at_top $PICKED; then
        caught=true
        break
    fi
    rename_shot "rising-too-late-$try"
    echo "  try $try: the first shot of the moving stick, done $((shot_at - clicked_at)) ms after the click, showed the rise ended"
    [ "$try" -lt $RISE_TRIES ] || break
    xdotool key alt+c
    await "next-draw-$try" "the next draw, for another try" next_draw_awaits
done
if $caught; then
    check "mid-rise (shot done $((shot_at - clicked_at)) ms after the click): the picked stick's top is between its laid place and the top" \
        stick_on_its_way $PICKED
    check "mid-rise: no result text while the stick is on its way" eval "no_result && stick_on_its_way $PICKED"
    check "mid-rise: the hide bar no longer asks" plain_bar
else
    fail "mid-rise: in $RISE_TRIES tries the first shot of the moving stick always came after the rise had ended"
    # The risen checks compare with the laid sticks instead.
    shot=$laid_shot
fi

step="the risen stick"
await risen "the draw's result text" result_shows
check "risen: the picked stick stands at the top" stick_at_top $PICKED
check "risen: the other four stay laid beside it" eval "others_laid $PICKED && stick_at_top $PICKED"
check "risen: the result text shows in ResultText" result_shows
check "risen: the orange Continue shows" continue_shows

# While a menu is open, keys are the menu's: the Alt of Alt+C closes the
# File menu and its C presses nothing. The press on Continue that follows
# reaches the game after the C, so Continue drawn down under it shows that
# the C left Continue in place.
step="Alt+C with the File menu open"
open_file_menu
xdotool key alt+c

step="holding the left button on Continue"
xdotool mousemove --sync $((left + CONTINUE_X + CONTINUE_W / 2)) $((top + CONTINUE_Y + CONTINUE_H / 2))
xdotool mousedown 1
await held "Continue drawn down under the held button" continue_down
check "held on Continue, after Alt+C with the File menu open: the button is still there, drawn sunken" continue_down
check "held on Continue: the board is as it was, the result text and the risen stick still there" \
    eval "continue_down && result_shows && stick_at_top $PICKED"

step="releasing the left button over Continue"
xdotool mouseup 1
await next-draw "Continue gone and the bar asking again" next_draw_awaits
check "Continue, released: the button is gone and the hide bar asks again" eval 'no_continue && asking_bar'
check "Continue, released: the result text is gone over the next draw's sticks" eval 'no_result && sticks_laid'
check "Continue, released: the next draw's five sticks are laid and none stands at the top" eval 'sticks_laid && none_at_top'

step="a fast click on the middle stick, then a move to the gap beside it"
fast_click_picked
await fast-pick "the picked stick leaving its laid place" stick_left_its_place $PICKED
await fast-risen "the draw's result text" result_shows
check "a fast click: the picked stick stands at the top" stick_at_top $PICKED
check "a fast click: the orange Continue shows" continue_shows

step="Alt+C after the fast click"
xdotool key alt+c
await next-draw-fast "Continue gone and the bar asking again" next_draw_awaits
check "Alt+C: Continue is gone and the hide bar asks again" eval 'no_continue && asking_bar'

stop_keys=alt+f
if [ -n "$layout_tool" ] && command -v setxkbmap >/dev/null; then
    step="a second pick"
    click_picked
    await risen-again "the second draw's result text" result_shows
    check "the second pick: the orange Continue shows" continue_shows

    step="the layouts us,ru, the Russian group locked"
    setxkbmap -layout us,ru || fatal "setxkbmap -layout us,ru failed"
    read -r group c_key c_sym es_key <<<"$("$layout_tool" 1)" || fatal "$layout_tool could not lock the group"
    if [ "$group" != 1 ] || [ "$c_sym" != Cyrillic_es ] || [ "$es_key" != "$c_key" ]; then
        fatal "the Russian group is not locked as it should be: group $group, the C key (keycode $c_key) gives $c_sym, Cyrillic_es on keycode $es_key"
    fi
    echo "  group 1 locked: the C key, keycode $c_key, gives $c_sym"

    # xdotool sends a symbol on the key that carries it in the locked
    # group: Cyrillic_es is on the C key itself, so this is Alt and the C
    # key, with no key remapped and no group switched. (Alt+c would be
    # sent in the first group, as Latin c.)
    step="Alt+C under the Russian layout"
    xdotool key alt+Cyrillic_es
    await next-draw-ru "Continue gone and the bar asking again" next_draw_awaits
    check "Alt+C under the Russian layout: Continue is gone and the hide bar asks again" eval 'no_continue && asking_bar'
    check "Alt+C under the Russian layout: the next draw's sticks are laid and none stands at the top" \
        eval 'sticks_laid && none_at_top && no_result'
    read -r group _ <<<"$("$layout_tool")"
    [ "$group" = 1 ] || fatal "the Russian group did not stay locked (group $group)"
    # The File menu's own Alt+F under the same layout: the F key, which
    # gives Cyrillic_a there.
    stop_keys=alt+Cyrillic_a
else
    echo "  (no setxkbmap or no xkb_group: Alt+C under the Russian layout is left out)"
fi

step="File > Stop"
menu_file t "$stop_keys"
await stopped "the title row back" title_row_shows
check "Stop: the title row is back with all 17 tiles" title_row_shows
check "Stop: \"Final score\" shows in FinalScoreHeading" final_score_caption
check "Stop: the score shows in FinalScore" final_score_number
check "Stop: the sticks are gone (background where they stood)" laid_places_bare
check "Stop: the hide bar is gone" bar_gone
if [ "$stop_keys" != alt+f ]; then
    "$layout_tool" 0 >/dev/null
    setxkbmap -layout us
fi

step="File > Exit"
menu_file e
await_exit
await exited "the window gone from the screen" window_gone
check "Exit: the program ends with status 0" exited_ok
check "Exit: the window has left the screen" window_gone

# ---- Run 2 -----------------------------------------------------------------
echo "Run 2: closed by the window manager"
start_game
step="the title screen of a fresh start"
await_title fresh-title
check "a fresh start shows the title row" title_row_shows

step="Alt+F4"
xdotool key alt+F4
await_exit
await closed "the window gone from the screen" window_gone
check "Alt+F4 through openbox: the program ends with status 0" exited_ok
check "Alt+F4 through openbox: the window has left the screen" window_gone

# ---- Run 3 -----------------------------------------------------------------
echo "Run 3: double size on a 1280x1024 screen"
readonly SMALL_W=1280 SMALL_H=1024
step="a ${SMALL_W}x$SMALL_H screen"
stop_x_session
start_x_session "$work" "${SMALL_W}x$SMALL_H" || fatal "no ${SMALL_W}x$SMALL_H X screen"
echo "Xvfb on $DISPLAY"
take_probe || fatal "the screen could not be read"
keep_probe bare-small-screen
shot=$kept

# The screen pixels of a box that are not the bare root window's black.
not_black() {  # not_black X Y W H
    convert "$shot" -crop "${3}x${4}+$1+$2" +repage -fill white +opaque black \
        -format '%[fx:round(mean*w*h)]' info:
}
# The frame openbox puts round the window: its top-left corner on the
# screen, and its title bar there to be seen (a row through its middle, on
# the part of the window the screen shows, is not the root's black).
frame_x="" frame_y=""
frame_on_screen() {
    local extents fl ft row x0 w
    read_geometry || return 1
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r fl _ ft _ <<<"$extents"
    [ -n "$ft" ] || { note "no frame extents yet"; return 1; }
    frame_x=$((win_x - fl)) frame_y=$((win_y - ft))
    row=$((frame_y + ft / 2)) x0=$((frame_x < 0 ? 10 : frame_x + 10)) w=300
    within "the frame's left at screen x" "$frame_x" 0 $((SMALL_W - 1)) &&
        within "the frame's top at screen y" "$frame_y" 0 $((SMALL_H - 1)) &&
        at_least "title bar px, of $w along its middle row, that are not black" "$(not_black "$x0" "$row" "$w" 1)" $((w * 9 / 10))
}

step="starting the game at double size"
QT_SCALE_FACTOR=2
start_game
step="the window at double size"
await double-size "the window's frame on the screen" frame_on_screen
echo "  frame at $frame_x,$frame_y; window at $win_x,$win_y, ${win_w}x$win_h device pixels"
[ "$win_w" -eq $((2 * CLIENT_W)) ] || fatal "the window is $win_w px wide, not double the client area's $CLIENT_W"
check "double size: the window's frame, title bar and all, starts on the screen" frame_on_screen
QT_SCALE_FACTOR=1

step="Alt+F4 at double size"
xdotool key alt+F4
await_exit
check "double size: Alt+F4 ends the program with status 0" exited_ok

echo "Screenshots in $shots"
if [ "$failures" -gt 0 ]; then
    echo "--- program output ---" >&2
    cat "$work/game.log" >&2
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
