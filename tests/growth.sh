#!/usr/bin/env bash
# Plays battles one after another in a real window on a virtual display, and prints the game's resident size as each
# battle starts, so that growth shows. Each battle is entered from the map, its first wave called, played for 40 s of
# game time and left through the pause menu; levels 10, 20, 30, 40 and 45 take turns.
# Arguments: a build folder of the "release" preset, and the number of battles (50).
set -uo pipefail
[[ -v FENBROOK_ON_DISPLAY ]] || FENBROOK_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$@"
build=$(realpath "${1:-build/release}")
battles=${2:-50}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

levels=(10 20 30 40 45)
for ((battle = 0; battle < battles; ++battle)); do
    cat <<SCRIPT
battle ${levels[battle % ${#levels[@]}]}
follow 2
tap @wave_flag
follow 8
wait 40
follow 0.5
expect /battle/outcome == "playing"
back
wait 0.5
tap @ui_p_menu.png
wait 3
expect /screen != "BattleScene"
SCRIPT
done >"$scratch/battles.drive"

"$build/bin/fenbrook-drive" --window --mute --verbose --size 960x576 --profile 46 run "$scratch/battles.drive" \
    2>"$scratch/log" >/dev/null &
game=$!
echo "battle kB"
started=0
while kill -0 "$game" 2>/dev/null; do
    count=$(grep -c "enter BattleScene" "$scratch/log")
    if ((count != started)); then
        started=$count
        echo "$started $(awk '/VmRSS/ { print $2 }' "/proc/$game/status")"
    fi
    sleep 0.2
done
wait "$game" || { tail -5 "$scratch/log"; exit 1; }
echo "after the last: $(grep -c "enter um_page_MapScene" "$scratch/log") times on the map"
