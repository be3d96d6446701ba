#!/usr/bin/env bash
# The real program in a real X window, driven as a person would: the menu's access
# keys open the chooser, Enter confirms the game, a click on a card and a click on a
# pile move it. Screenshots before and after must show the move.
# Usage: xvfb_smoke.sh DOVAPACK [CURSOR_IMAGE_TOOL|none]
# Exit 77 (skipped) when Xvfb or xdotool is not installed. Set DOVAPACK_SMOKE_SHOTS to
# a folder to keep the screenshots.
set -euo pipefail

program="$(realpath "$1")"
cursor_tool="${2:-none}"
[ "$cursor_tool" = none ] || cursor_tool="$(realpath "$cursor_tool")"
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
for tool in import convert; do
    command -v "$tool" >/dev/null || { echo "FAIL: ImageMagick's $tool is missing"; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# A card alone on PILEA; PILEB is empty and takes any card.
mkdir "$work/games"
cat >"$work/games/kestrane.ini" <<'INI'
[Gamelist]
Smoke=smoke.ini
INI
cat >"$work/games/smoke.ini" <<'INI'
[Smoke]
Name=Smoke test
Formwidth=400
Formheight=300
PILEA=10,10,71,96,2,2,1,0,210,402,0,0,0,U
PILEB=150,10,71,96,2,2,1,0,210,402,0,0,0,-
INI
table_height=$((300 - 46))

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work/games" && exec "$program") >"$work/program.log" 2>&1 &
app_pid=$!

shot() {
    import -window root "$work/$1.png"
    if [ -n "${DOVAPACK_SMOKE_SHOTS:-}" ]; then
        mkdir -p "$DOVAPACK_SMOKE_SHOTS"
        cp "$work/$1.png" "$DOVAPACK_SMOKE_SHOTS/"
    fi
}
# "R,G,B" of one pixel of a screenshot.
pixel() {
    convert "$work/$1.png" -format \
        "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# Takes screenshot $1 until pixel ($2,$3) compares to $5 by $4 (= or !=); 5 s at most,
# for a loaded machine repaints late.
wait_for_pixel() {
    for _ in $(seq 25); do
        shot "$1"
        local value
        value="$(pixel "$1" "$2" "$3")"
        if [ "$4" = "=" ] && [ "$value" = "$5" ]; then return 0; fi
        if [ "$4" = "!=" ] && [ "$value" != "$5" ]; then return 0; fi
        sleep 0.2
    done
    return 1
}
wait_for_window() {
    for _ in $(seq 100); do
        if id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)" && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

main_window="$(wait_for_window "Tarvel DOVA pack")" || fail "no main window; $(cat "$work/program.log")"
sleep 0.3
shot start

xdotool windowfocus --sync "$main_window"
xdotool key alt+g
sleep 0.3
xdotool key s
chooser="$(wait_for_window "Dova-pack menu")" || fail "the access keys did not open the chooser"
sleep 0.3
shot chooser
# Without a window manager nothing hands the focus on; a person would click the dialog.
xdotool windowfocus --sync "$chooser"
xdotool key Return
for _ in $(seq 50); do
    xdotool getwindowname "$main_window" | grep -q "Smoke test" && break
    sleep 0.1
done
xdotool getwindowname "$main_window" | grep -q "Smoke test" || fail "Enter did not start the game"
sleep 0.3

eval "$(xdotool getwindowgeometry --shell "$main_window")"
# The table area is the bottom of the window's client area.
table_x=$X
table_y=$((Y + HEIGHT - table_height))
card_x=$((table_x + 10 + 35)); card_y=$((table_y + 10 + 48))
pile_x=$((table_x + 150 + 35)); pile_y=$((table_y + 10 + 48))
green="0,128,0"
wait_for_pixel before $pile_x $pile_y = "$green" || fail "PILEB is not an empty green pile before the move"
[ "$(pixel before $card_x $card_y)" != "$green" ] || fail "no card on PILEA before the move"

xdotool mousemove "$card_x" "$card_y" click 1
wait_for_pixel held $card_x $card_y = "$green" || fail "the click did not pick the card up"
if [ "$cursor_tool" != none ]; then
    "$cursor_tool" "$work/cursor.pam" >"$work/cursor.txt" || fail "cannot read the cursor"
    grep -q "^32x32 15,0$" "$work/cursor.txt" || fail "the pointer is not the card cursor: $(cat "$work/cursor.txt")"
    yellow="$(convert "$work/cursor.pam" -alpha off -fill black +opaque "rgb(255,255,0)" \
        -fill white -opaque "rgb(255,255,0)" -format "%[fx:int(mean*w*h+0.5)]" info:)"
    [ "$yellow" -gt 200 ] || fail "the card cursor shows no yellow card ($yellow pixels)"
fi

xdotool mousemove "$pile_x" "$pile_y" click 1
wait_for_pixel after $pile_x $pile_y != "$green" || fail "the card did not arrive on PILEB"
[ "$(pixel after $card_x $card_y)" = "$green" ] || fail "the card is still on PILEA"
[ "$(pixel after $pile_x $pile_y)" = "$(pixel before $card_x $card_y)" ] ||
    fail "PILEB does not show the card that left PILEA"

# Exit through the menu: the program ends by itself.
xdotool windowfocus --sync "$main_window"
xdotool key alt+g
sleep 0.3
xdotool key e
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end with Esci"; fi
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -n 30 "$work/program.log")"
echo "ok: chooser by access keys, game by Enter, a card moved by two clicks, exit by the menu"
