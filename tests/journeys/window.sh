#!/usr/bin/env bash
# Plays from the home screen through a battle to its result and a second try, in a real window on a virtual display,
# by mouse. Arguments: the game and the driver, which prepares the save.
set -uo pipefail
game=$1 drive=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "needs xvfb-run and xdotool"; exit 77; }
[[ -v FENBROOK_ON_DISPLAY ]] || FENBROOK_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 960x576x24" "$0" "$@"

scratch=$(mktemp -d)
# The player has won the first level and has no towers to spare.
"$drive" --profile 2 --save-dir "$scratch/save" run - <<<'wait 1' >/dev/null || exit 1
"$game" --size 960x576 --save-dir "$scratch/save" --offline --mute --verbose 2>"$scratch/log" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid; rm -rf "$scratch"' EXIT

# wait_for TEXT SECONDS: until the log holds the text.
wait_for() {
    for ((tenth = 0; tenth < $2 * 10; ++tenth)); do
        grep -qF -- "$1" "$scratch/log" && return 0
        sleep 0.1
    done
    echo "no '$1' within $2 s; the log ends:"
    tail -5 "$scratch/log"
    exit 1
}
# shot NAME: a picture of the window, where FENBROOK_WINDOW_SHOTS names a folder.
shot() {
    [[ -v FENBROOK_WINDOW_SHOTS ]] && xwd -root -silent >"$FENBROOK_WINDOW_SHOTS/$1.xwd"
    return 0
}
# click X Y [SECONDS]: in window pixels from the top left, then a pause.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-1}"
}

window=$(xdotool search --sync --onlyvisible --name Fenbrook | head -1)
wait_for "enter MainScene" 20
sleep 2
click 875 516 2 # Play
click 679 205   # the daily bonus's close button
click 458 400 2 # the campaign
wait_for "enter um_page_MapScene" 10
xdotool key --window "$window" Escape # the news
sleep 1
click 166 313 # the first map's flag
click 699 206 # 1-1
wait_for "enter BattleScene" 30
sleep 3
shot battle
click 622 80 # the card of the archers
click 60 203 # the wave flag
click 851 30 # twice the speed
# Without towers the battle is lost. The first enemy's card comes on the way, and at the end the offer of a revival,
# which is declined. Until then a click on either spot falls on the bare field.
for ((second = 0; second < 240; second += 2)); do
    grep -qF "fail level 1" "$scratch/log" && break
    click 622 80   # the card's close button
    click 362 433  # "No"
done
wait_for "fail level 1" 1
sleep 6
shot defeat
click 592 400 3 # try again
wait_for "restartLevel Normal Level 1-1" 10
wait_for "loseTimes,1" 20
shot again
echo "lost the battle and began it again"
