#!/usr/bin/env bash
# Plays a journey in which each "# restart" line quits the game and starts it again on the same save folder.
# Arguments: the driver, the journey, then the driver's flags.
set -uo pipefail
drive=$(realpath "$1") journey=$(realpath "$2")
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
runs=$(($(grep -c '^# restart' "$journey") + 1))
# Included files are found beside the journey; the other runs' lines stay as blanks, so that line numbers hold.
cd "$(dirname "$journey")" || exit 1
for ((run = 0; run < runs; ++run)); do
    echo "run $((run + 1)) of $runs"
    awk -v run=$run '/^# restart/ { ++seen } { print (seen == run ? $0 : "") }' "$journey" |
        "$drive" "${@:3}" --save-dir "$save" run - || exit 1
done
