#!/usr/bin/env bash
# Tests the driver itself. Arguments: the driver, the assets, and the name of a case below.
set -uo pipefail
drive=$1 assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# expect_exit CODE TEXT SCRIPT [FLAG...]
expect_exit() {
    local said
    said=$("$drive" "${@:4}" run - <<<"$3" 2>&1)
    [[ $? == "$1" && $said == *"$2"* ]] || { echo "expected exit $1 and '$2', got: $said"; exit 1; }
}

FailsWhatDoesNotHold() {
    expect_exit 0 "" 'expect /screen == "MainmenuLayer"'
    expect_exit 1 MainmenuLayer 'expect /screen == "ModeLayer"'
    expect_exit 1 /sreen 'expect /sreen != "ModeLayer"'
    expect_exit 1 "text box" 'type "Ann"'
    expect_exit 2 "cannot read" "include $scratch"
    expect_exit 1 nobody 'battle 5 nobody'
    expect_exit 2 dance 'dance 1 2'
}

FailsOnAMissingPicture() {
    cp -rs "$assets" "$scratch/assets"
    rm "$scratch"/assets/images/ui_home_page.*
    expect_exit 1 ui_home_page 'wait 1' --assets "$scratch/assets"
}

FailsOnADamagedTable() {
    cp -rs "$assets" "$scratch/assets"
    local whole="$assets/data/enemies.xml" cut="$scratch/assets/data/enemies.xml"
    rm "$cut"
    head -c $(($(stat -c %s "$whole") / 2)) "$whole" >"$cut"
    expect_exit 1 "data/enemies.xml (damaged" 'expect /prompt == "Damaged files"' --assets "$scratch/assets"
    expect_exit 1 "level 45 does not load" 'battle 45' --profile 46 --assets "$scratch/assets"
    # A downloaded copy cut so gives way to the packaged one, and is kept aside.
    mkdir -p "$scratch/save/data"
    cp "$cut" "$scratch/save/data/enemies.xml"
    expect_exit 0 "" $'battle 45\nexpect /prompt == null' --profile 46 --save-dir "$scratch/save"
    [[ -f $scratch/save/data/enemies.xml.damaged && ! -e $scratch/save/data/enemies.xml ]] ||
        { echo "the damaged download was not set aside"; exit 1; }
}

PlaysTheSameDrawnOrNot() {
    local script=$'battle 1\nautoplay\nstate'
    play() { SDL_VIDEODRIVER=offscreen "$drive" --profile 1 --size 480x288 "${@:2}" run - <<<"$1" | sed 's/"wall_seconds":[^,]*//'; }
    local first
    first=$(play "$script") || exit 1
    [[ $first == "$(play "$script" --window)" ]] || { echo "drawing changed the battle"; exit 1; }
    [[ $first != "$(play "$script" --seed 2)" ]] || { echo "the seed changed nothing"; exit 1; }
}

KeepsItsCacheApart() {
    # What one run packs into a cache is not to be found by the next, unless the run names the folder.
    export XDG_CACHE_HOME=$scratch/user-cache
    expect_exit 0 "" 'wait 3'
    [[ ! -e $XDG_CACHE_HOME/fenbrook ]] || { echo "the run wrote to the user's cache folder"; exit 1; }
    expect_exit 0 "" 'wait 3' --cache-dir "$scratch/named"
    compgen -G "$scratch/named/*.zip" >/dev/null || { echo "nothing was kept in the named cache folder"; exit 1; }
}

MonkeyPlaysItsWholeTime() {
    # "Leave" in answer to "Leave the game?", which the back key on the home screen asks, closes the game; the monkey is
    # to keep it open to the end.
    local seed log ended
    for seed in 1 2 3; do
        log=$("$drive" --verbose --profile veteran --seed "$seed" monkey 120 2>&1 >/dev/null) || { echo "$log"; exit 1; }
        ended=$(grep -o 'analytics at [0-9]* s: end' <<<"$log" | grep -o '[0-9]*')
        ((ended >= 120)) || { echo "seed $seed: the game ended after ${ended:-?} s of 120"; exit 1; }
    done
}

"$3"
