#!/usr/bin/env bash
# Plays the game in a real window under the race detector: start-up, the first battle's loading and play, saving,
# requests to the game server that it runs, and the end in order. Fails on any report.
# Argument: a build folder of the "threads" preset.
set -uo pipefail
[[ -n ${FENBROOK_SCREEN:-} ]] || FENBROOK_SCREEN=1 exec xvfb-run -a -s "-screen 0 1280x768x24" "$0" "$@"

build=$(realpath "${1:-build/threads}")
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
export TSAN_OPTIONS="halt_on_error=0 exitcode=66 suppressions=$(dirname "$(realpath "$0")")/threads.supp"

"$build/bin/fenbrook" --save-dir "$save" --size 1280x768 --mute &
game=$!
# The drawable fills the screen: the start button twice, then taps through the intro battle's lessons.
sleep 15
for _ in 1 2; do xdotool mousemove 1167 688 click 1 && sleep 3; done
sleep 30
for _ in {1..6}; do xdotool mousemove 640 368 click 1 && sleep 5; done
kill -TERM "$game"
wait "$game"
