#!/usr/bin/env bash
# Plays a journey in which each "# restart" line quits the game and starts it again on the same save folder. The words
# after "# restart" are flags for that run alone. A profile is given to the first run only: it starts the save.
# Arguments: the driver, the journey, then the driver's flags.
set -uo pipefail
drive=$(realpath "$1") journey=$(realpath "$2")
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
later=()
for ((i = 3; i <= $#; ++i)); do
    case ${!i} in
        --profile) ((++i)) ;;
        --profile=*) ;;
        *) later+=("${!i}") ;;
    esac
done
mapfile -t extras < <(sed -n 's/^# restart *//p' "$journey")
runs=$((${#extras[@]} + 1))
# Included files are found beside the journey; the other runs' lines stay as blanks, so that line numbers hold.
cd "$(dirname "$journey")" || exit 1
for ((run = 0; run < runs; ++run)); do
    echo "run $((run + 1)) of $runs"
    if ((run == 0)); then
        flags=("${@:3}")
    else
        read -ra more <<<"${extras[run - 1]}"
        flags=("${later[@]}" "${more[@]}")
    fi
    awk -v run=$run '/^# restart/ { ++seen } { print (seen == run ? $0 : "") }' "$journey" |
        "$drive" "${flags[@]}" --save-dir "$save" run - || exit 1
done
