#!/usr/bin/env bash
# Kills a playing game at random moments, then relaunches it on what it left: the stored progress must be
# whole, and a state the game really passed through, with level and coins in agreement. Gems picked up on
# the track pay at once, so while a level plays its coins lie between those of its start and of the next.
# kill.sh PLAYTEST [KILLS]
set -euo pipefail
playtest=$1 kills=${2:-16}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=11

# Four levels won in a row; after each, the state as the next launch would find it.
play="$work/play"
{
    echo boot
    for _ in 1 2 3 4; do printf 'start\nsolve\nexpect /state == "levelCompleted"\ncontinue\nstate\n'; done
} >"$play"

# What a relaunch reports: level, coins, and the coin balance of the saved player record.
progress() {
    printf 'boot\nstate\n' | "$playtest" --data "$1" --seed 5 - 2>/dev/null |
        jq -r '[.prefs.level // 0, .prefs.coins // 0, ((.prefs.player // "{}") | fromjson | .Currencies.gem // 0)] | @tsv'
}

"$playtest" --data "$work/reference" --seed 5 "$play" 2>/dev/null |
    jq -r '[.prefs.level, .prefs.coins] | @tsv' >"$work/states"
printf '0\t0\n' >>"$work/states"
echo "states a relaunch may find:"; tr '\t\n' ' ,' <"$work/states"; echo

for ((i = 1; i <= kills; i++)); do
    data="$work/kill$i"
    "$playtest" --data "$data" --seed 5 "$play" >/dev/null 2>&1 &
    game=$!
    delay=$(printf "%d.%02d" $((RANDOM % 6)) $((RANDOM % 100)))
    sleep "$delay"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    read -r level coins gem < <(progress "$data")
    echo "killed after ${delay}s: level $level, coins $coins, saved balance $gem"
    if ! awk -v level="$level" -v coins="$coins" -F '\t' '
            { at[$1] = $2 }
            END {
                if (!(level in at)) exit 1
                high = (level + 1) in at ? at[level + 1] : at[level]
                exit !(coins >= at[level] && coins <= high)
            }' "$work/states" || [ "$coins" != "$gem" ]; then
        echo "FAIL: the game never was at level $level with $coins coins (balance $gem)" >&2
        exit 1
    fi
done
