#!/usr/bin/env bash
# Lets the monkey loose under the sanitizers over every profile and every channel, in turn over the locales, with a
# seed of its own for each run, and fails if any run fails. Each failing run leaves in the report folder its errors and
# the script that repeats it. Arguments: a build folder of the "sanitize" preset, the rounds (each round is a run of
# every profile on every channel), the seconds of game time of a run, and the first round, which sets the seeds.
# FENBROOK_ENDURANCE_JOBS says how many run at once (3), FENBROOK_ENDURANCE_REPORT where the report goes.
set -uo pipefail
build=$(realpath "${1:-build/sanitize}")
rounds=${2:-2}
seconds=${3:-1800}
first=${4:-1}
report=${FENBROOK_ENDURANCE_REPORT:-$(mktemp -d)}
mkdir -p "$report"
profiles=(fresh veteran 3 10 16 25 45 60 90)
# The store's editions that the game tells apart, and one that it knows nothing of.
channels=(googleplay 360 telecom debug 微信手Q xiaomi)
locales=(us cn tw ru de pt es)

runs=()
for ((round = first; round < first + rounds; ++round)); do
    for profile in "${profiles[@]}"; do
        for channel in "${channels[@]}"; do
            index=${#runs[@]}
            runs+=("$((round * 1000 + index)) $profile $channel ${locales[index % ${#locales[@]}]}")
        done
    done
done

# run SEED PROFILE CHANNEL LOCALE
run() {
    local name="$1-$2-$3-$4"
    if "$build/bin/fenbrook-drive" --seed "$1" --profile "$2" --channel "$3" --locale "$4" monkey "$seconds" \
        >"$report/$name.drive" 2>"$report/$name.log"; then
        rm "$report/$name.drive" "$report/$name.log"
        echo "passed $name"
    else
        echo "FAILED $name: $(head -1 "$report/$name.log")"
    fi
}
export -f run
export build seconds report

start=$SECONDS
printf '%s\n' "${runs[@]}" | xargs -P"${FENBROOK_ENDURANCE_JOBS:-3}" -L1 bash -c 'run "$@"' _ | tee "$report/summary"
failed=$(grep -c '^FAILED' "$report/summary")
echo "${#runs[@]} runs of $seconds s of game time, $((${#runs[@]} * seconds / 3600)) hours, in $((SECONDS - start)) s;" \
    "$failed failed; the report is in $report"
((failed == 0))
