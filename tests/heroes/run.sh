#!/bin/sh
# The heroes across a relaunch: two runs of the game on one data directory. What the first run stored (the
# unlock screen shown, the selected hero, its level and the gems paid) must be what the second one finds.
# Usage: run.sh PLAYTEST SCRIPT_DIRECTORY
set -eu
playtest=$1
here=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$playtest" --seed 1 --data "$data" "$here/first.play" >"$data/first.out"
"$playtest" --seed 1 --data "$data" "$here/second.play" >"$data/second.out"

kept() {
    grep '^{' "$1" | sed -n "$2" |
        grep -o '"\(heroes_unlocked\|PowerType\|earthPowerLevel\|gem\)":[0-9]*' | sort -u
}
before=$(kept "$data/first.out" '$p')
after=$(kept "$data/second.out" '1p')
if [ "$before" != "$after" ]; then
    echo "the relaunch lost the heroes: before" $before "after" $after
    exit 1
fi
