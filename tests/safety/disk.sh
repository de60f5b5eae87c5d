#!/usr/bin/env bash
# Makes each changing file call of a fresh install's first level go wrong in turn, failing as a full disk does
# (fail) or losing the power before it is done (cut). After a failure the game plays on and its progress
# reaches the disk later; after a cut, the next launch finds a whole state the game really was in.
# disk.sh PLAYTEST fail|cut
set -euo pipefail
playtest=$1 fault=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The end chest pays during the level, so the win is a state of its own.
play=$'boot\nstate\nstart\nsolve\nexpect /state == "levelCompleted"\nstate\ncontinue\nstate\n'
progress() { jq -r '[.prefs.level // 0, .prefs.coins // 0, ((.prefs.player // "{}") | fromjson | .Currencies.gem // 0)] | @tsv'; }
relaunch() { printf 'boot\nstate\n' | "$playtest" --data "$1" --seed 5 - 2>/dev/null | progress; }

"$playtest" --data "$work/reference" --seed 5 - <<<"$play" 2>/dev/null >"$work/reference.out"
progress <"$work/reference.out" | cut -f1,2 >"$work/states"
calls=$(tail -n1 "$work/reference.out" | jq .disk)
final=$(tail -n1 "$work/states")
echo "$calls changing calls; states: $(tr '\t\n' ' ,' <"$work/states")"

for ((at = 0; at < calls; at++)); do
    data="$work/$at"
    status=0
    "$playtest" --data "$data" --seed 5 --log "$data.log" - <<<"disk $fault $at"$'\n'"$play" >"$data.out" 2>&1 || status=$?
    read -r level coins gem < <(relaunch "$data")
    case $fault in
    fail)
        [ $status -eq 0 ] || { echo "FAIL: call $at failed and the game stopped ($status): $(tail -n1 "$data.out")" >&2; exit 1; }
        [ "$level	$coins" = "$final" ] || { echo "FAIL: call $at failed and the relaunch found level $level with $coins coins" >&2; exit 1; }
        ;;
    cut)
        [ $status -eq 3 ] || [ $status -eq 0 ] || { echo "FAIL: the game ended with $status before the cut at $at" >&2; exit 1; }
        grep -qx "$level	$coins" "$work/states" || { echo "FAIL: cut at call $at left level $level with $coins coins" >&2; exit 1; }
        ;;
    esac
    [ "$coins" = "$gem" ] || { echo "FAIL: after call $at the coins ($coins) and the saved balance ($gem) differ" >&2; exit 1; }
    echo "$fault at $at: level $level, coins $coins"
done
