#!/usr/bin/env bash
# Survival after a relaunch: the bests of the last run are still there, the run itself is not, and a new
# run's win moves on to its next level although no classic win has shown its result in this launch.
# relaunch.sh PLAYTEST
set -euo pipefail
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$playtest" --data "$data" --seed 1 - <<'PLAY'
pref level 30
boot
press survival
until /buttons has "boost" 10
press boost
until /buttons has "play" 5
press play
solve
expect /state == "levelCompleted"
until /buttons has "next" 30
press next
until /buttons has "boost" 30
expect /survival/level == 2
expect /prefs/bestSurvivalLevel == 1
expect /prefs/bestSurvivalScore > 0
PLAY

"$playtest" --data "$data" --seed 2 - <<'PLAY'
boot
expect /survival/on == false
expect /prefs/bestSurvivalLevel == 1
expect /prefs/bestSurvivalScore > 0
expect /screens lacks "SurvivalScreen"
press survival
until /buttons has "boost" 10
expect /survival/level == 1
expect /survival/score == 0
expect /texts has "最佳：第1关"
press boost
until /buttons has "play" 5
press play
solve
expect /state == "levelCompleted"
until /buttons has "next" 30
press next
until /buttons has "boost" 30
expect /survival/level == 2
expect /faults == 0
PLAY
