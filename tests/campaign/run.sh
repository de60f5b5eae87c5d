#!/bin/sh
# A campaign of thirty levels in two runs of the game on one data directory, with a relaunch between them.
# Nothing may be lost across the relaunch, and a player who never watches a video must afford an upgrade
# every one to three levels once the upgrade screen has first shown.
# Usage: run.sh PLAYTEST SCRIPT_DIRECTORY
set -eu
playtest=$1
here=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$playtest" --seed 1 --data "$data" "$here/first.play" >"$data/first.out"
"$playtest" --seed 1 --data "$data" "$here/second.play" >"$data/second.out"

# What a player keeps: the level, the upgrades, the coins of the saved wallet, the missions' counts and the
# powers they unlocked.
kept() {
    grep '^{' "$1" | sed -n "$2" |
        grep -o '"\(level\|attack\|defense\|addedGuys\|Coins\|Power[A-Za-z]*\)":[0-9]*\|"unlocked":\[[^]]*\]' | sort
}
before=$(kept "$data/first.out" '$p')
after=$(kept "$data/second.out" '1p')
if [ "$before" != "$after" ]; then
    echo "the relaunch lost progress: before" $before "after" $after
    exit 1
fi

# The upgrades held at the start of each level, first and second run together.
cat "$data/first.out" "$data/second.out" | grep '^{' | awk '
    {
        level = 0; held = 0
        if (match($0, /"level":[0-9]+/)) level = substr($0, RSTART + 8, RLENGTH - 8) + 0
        n = split("attack defense addedGuys", keys, " ")
        for (i = 1; i <= n; ++i)
            if (match($0, "\"" keys[i] "\":[0-9]+")) held += substr($0, RSTART + length(keys[i]) + 3) + 0
        if (!(level in upgrades) || held > upgrades[level]) upgrades[level] = held
        if (level > last) last = level
    }
    END {
        gap = 0; first = -1
        for (level = 0; level <= last; ++level) {
            if (!(level in upgrades)) continue
            if (first < 0 && upgrades[level] > 0) first = level
            if (first >= 0 && level > first && upgrades[level] == upgrades[previous]) ++gap; else gap = 0
            if (gap >= 3) { printf "no upgrade bought for three levels up to level %d\n", level + 1; bad = 1 }
            previous = level
            printf "level %d: %d upgrades\n", level + 1, upgrades[level]
        }
        if (first < 0) { print "no upgrade was ever bought"; bad = 1 }
        exit bad
    }'
