#!/usr/bin/env bash
# A game stopped while a chest is on screen loses nothing: the keys and experience it spent are matched by a
# reward stored as owed, which the next start pays, or a chest offered again at the next won level.
# chests.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# run NAME DATA SCRIPT: plays the script on the data folder, its log kept as DATA.log.
run() {
    if ! "$playtest" --data "$2" --seed 2 --log "$2.log" - <<<"$3" >"$work/out" 2>&1; then
        echo "FAIL $1: $(grep -a 'playtest:' "$work/out" | tail -n1)"
        failed=1
        return 1
    fi
}
pref() { jq -r ".$2 // \"none\"" "$1/Preferences.json"; }
gems() { jq -r '.string.player' "$1/Preferences.json" | jq -r '.Currencies.gem // 0'; }
check() {
    if [ "$2" != "$3" ]; then
        echo "FAIL $1: $4 is $2, not $3"
        failed=1
    fi
}

# The chest room, left by a stop just after the first key opened a chest, before its lid was up.
data=$work/room
if run "room: stopped" "$data" 'pref Lumo_Total_Collected_Key 3
boot
start
solve
press decline
press next
until /buttons has "chest" 60
wait 3
tap 0.21 0.66
wait 0.1'; then
    check "room: stopped" "$(pref "$data" int.Lumo_Total_Collected_Key)" 2 "the keys held"
    [ "$(pref "$data" string.Lumo_ChestRoom_Owed)" != none ] || { echo "FAIL room: stopped: nothing owed"; failed=1; }
    before=$(gems "$data")
    if run "room: next start" "$data" 'boot
wait 1'; then
        grep -q "pays now" "$data.log" || { echo "FAIL room: next start: the log doesn't say the chest pays"; failed=1; }
        check "room: next start" "$(pref "$data" string.Lumo_ChestRoom_Owed)" none "what is owed"
        check "room: next start" "$(pref "$data" int.Lumo_Total_Collected_Key)" 2 "the keys held"
        after=$(gems "$data")
        upgrades=$(( $(pref "$data" int.attack | sed 's/none/0/') + $(pref "$data" int.defense | sed 's/none/0/') ))
        [ "$after" -gt "$before" ] || [ "$upgrades" -gt 0 ] ||
            { echo "FAIL room: next start: the chest paid nothing ($before gems before, $after after)"; failed=1; }
    fi
fi

# The end chest, left by a stop while its choices were on screen.
data=$work/shown
if run "end chest shown: stopped" "$data" 'pref End_Chest_Xp 90.0
boot
start
solve
press decline
press next
until /screens has "EndChestView" 3
wait 1'; then
    check "end chest shown: stopped" "$(pref "$data" int.End_Chest_Owed)" 0 "the chest owed"
    before=$(gems "$data")
    if run "end chest shown: next win" "$data" 'boot
start
solve
press decline
press next
until /screens has "EndChestView" 3
wait 1
press chest-free
until /texts has "+50" 3
wait 3'; then
        check "end chest shown: next win" "$(pref "$data" int.End_Chest_Owed)" none "the chest owed"
        check "end chest shown: next win" "$(pref "$data" int.End_Chest_Level)" 1 "the chest level"
        [ "$(gems "$data")" -ge $((before + 50)) ] ||
            { echo "FAIL end chest shown: next win: the chest didn't pay"; failed=1; }
    fi
fi

# The end chest, left by a stop after the choice and before the gems flew.
data=$work/drawn
if run "end chest drawn: stopped" "$data" 'pref End_Chest_Xp 90.0
boot
start
solve
press decline
press next
until /screens has "EndChestView" 3
wait 1
press chest-free
wait 0.8'; then
    check "end chest drawn: stopped" "$(pref "$data" int.End_Chest_Owed)" 50 "the gems owed"
    before=$(gems "$data")
    if run "end chest drawn: next start" "$data" 'boot
wait 1'; then
        check "end chest drawn: next start" "$(pref "$data" int.End_Chest_Owed)" none "the gems owed"
        check "end chest drawn: next start" "$(gems "$data")" $((before + 50)) "the gems"
    fi
fi

[ $failed = 0 ] && echo "ok   every chest left on screen by a stop is paid or offered again"
exit $failed
