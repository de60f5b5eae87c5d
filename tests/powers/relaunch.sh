#!/bin/sh
# The power picked on the panel survives a relaunch: two runs of the game on one data directory, and the
# power state that the first run ends with is the one that the second starts with.
# Usage: relaunch.sh PLAYTEST SCRIPT_DIRECTORY
set -eu
playtest=$1
here=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$playtest" --seed 1 --data "$data" "$here/first.play" >"$data/first.out"
"$playtest" --seed 1 --data "$data" "$here/second.play" >"$data/second.out"
kept() {
    grep '^{' "$1" | sed -n "$2" | grep -o '"PowerType":[0-9]*\|"selected":"[a-z]*"\|"unlocked":\[[^]]*\]' | sort
}
before=$(kept "$data/first.out" '$p')
after=$(kept "$data/second.out" '1p')
if [ -z "$before" ] || [ "$before" != "$after" ]; then
    echo "the relaunch changed the powers: before" $before "after" $after
    exit 1
fi
