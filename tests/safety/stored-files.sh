#!/usr/bin/env bash
# Damages each stored file in the ways a failing disk or a meddling player would: cut short, emptied, filled
# with noise, nested without end, holding wrong types or extreme values, or replaced by a pipe, a device, a
# directory or a link. Each time the game must start, say in its log what it set aside or replaced, keep
# what could still be read, play a level to the end, and write nothing outside its folder.
# stored-files.sh PLAYTEST FILE
set -euo pipefail
playtest=$1 file=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A player two levels in, who once had the older edition's save file.
printf '{"record":"PlayerData","fields":{"Level":1,"Coins":10,"transferred":true}}' >"$work/player.data.good"
{
    echo boot
    for _ in 1 2; do printf 'start\nsolve\nexpect /state == "levelCompleted"\ncontinue\n'; done
} | "$playtest" --data "$work/base" --seed 2 - 2>/dev/null
cp "$work/player.data.good" "$work/base/player.data"
# The last good copy holds what the file holds. How many writes the base run made, and so what the copy
# holds, hangs on the wall clock: the store gathers changes for a while before it writes.
cp "$work/base/Preferences.json" "$work/base/Preferences.json.bak"

noise() { LC_ALL=C awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'; }
huge() { LC_ALL=C awk -v n="$1" 'BEGIN { while (n-- > 0) printf "x" }'; }
prefs() { jq "$1" "$work/base/Preferences.json" >"$target"; }
sql() { sqlite3 "$target" "$1"; }
legacy() { printf '{"record":"PlayerData","fields":%s}' "$1" >"$target"; }
sdk() { jq "$1" "$work/base/sdk.json" >"$target"; }
huge_name() { huge 200000 >"$work/huge" && jq --rawfile name "$work/huge" '.string.username = $name' "$work/base/Preferences.json" >"$target"; }
bad_player() { prefs '.string.player = "{\"Currencies\": 5}"'; }
huge_cohort() { huge 100000 >"$work/huge" && jq --rawfile name "$work/huge" '.cohort = $name' "$work/base/sdk.json" >"$target"; }
deep() { LC_ALL=C awk -v n=70000 -v head="$1" -v tail="$2" 'BEGIN { printf "%s", head; for (i = 0; i < n; i++) printf "["; for (i = 0; i < n; i++) printf "]"; printf "%s", tail }' >"$target"; }
pipe() { rm -f "$target" && mkfifo "$target"; }
device() { rm -f "$target" && ln -s /dev/zero "$target"; }
folder() { rm -f "$target" && mkdir -p "$target/inside"; }
outside="$work/outside"
# Where a link planted in the data folder would make a careless writer put the player's data.
planted() { rm -f "$outside" && ln -s "$outside" "$1"; }

# What the log says when the whole file is set aside or replaced.
case $file in
Preferences.json) aside="Preferences.json is damaged" ;;
player.data) aside="Could not read \"player.data\"" ;;
sdk.json) aside="sdk.json: " ;;
*) aside="$file is damaged" ;;
esac

# name @ how the file is damaged @ what the log must say @ what the state must show after the start
cases=(
    "cut short@head -c \$((\$(stat -c %s \"$work/base/$file\") / 2)) \"$work/base/$file\" >\"\$target\"@$aside"
    "emptied@: >\"\$target\"@$aside"
    "noise@noise 5000 >\"\$target\"@$aside"
)
case $file in
Preferences.json)
    cases+=(
        "level -1@prefs '.int.level = -1'@stored level -1"
        "level at the end of int@prefs '.int.level = 2147483647'@"
        "level as a text@prefs 'del(.int.level) | .string.level = \"3\"'@The stored \"level\" is a text"
        "coins at the end of int@prefs '.int.coins = 2147483647 | .int.total_coins = 2147483647'@"
        "upgrades below zero@prefs '.int.attack = -7 | .int.defense = -2147483648 | .int.addedGuys = -1'@stored attack -7"
        "upgrades at the end of int@prefs '.int.attack = 2147483647 | .int.defense = 2147483647 | .int.addedGuys = 2147483647'@"
        "ratio not a number@prefs '.float.successRatio = \"nan\"'@successRatio nan is no number"
        "a huge name@huge_name@"
        "a player record that is no record@bad_player@player"
        "nested 70,000 deep@deep '{\"int\": {\"level\": 2}, \"float\": {\"x\": ' '}}'@$aside@/level == 2"
        "a level written 2.0@prefs '.int.level = 2.0'@@/level == 2"
        "a ratio far below zero@prefs '.float.successRatio = -1000'@successRatio -1000 is no number of its range@/prefs/successRatio ~ 0.6"
        "a gem balance below zero@prefs '.string.player = \"{\\\"Currencies\\\": {\\\"gem\\\": -50}}\" | .int.coins = -50'@it counts as 0@/saves/player/Currencies/gem == 0"
        "a key count below zero@prefs '.int.Lumo_Total_Collected_Key = -4'@"
        "a switch as a text@prefs '.int.music_On = \"on\"'@\"music_On\" is a text@/level == 2"
        "a whole section of the wrong kind@prefs '.float = [1, 2]'@\"float\" is a list@/level == 2"
        "a pipe@pipe@$aside@/level == 2"
        "a device@device@$aside@/level == 2"
        "a directory@folder@$aside@/level == 2"
        "a link as the temporary file@planted \"\$data/Preferences.json.tmp\"@@/level == 2"
        "a directory as the temporary file@mkdir -p \"\$data/Preferences.json.tmp/inside\"@@/level == 2"
        "a directory as the last good copy@rm \"\$data/Preferences.json.bak\" && mkdir -p \"\$data/Preferences.json.bak/inside\"@@/level == 2"
    )
    ;;
Fortsack-*.db)
    table=$([ "$file" = Fortsack-LocalDB.db ] && echo SurvivalPlayer || echo Player)
    cases+=(
        "scores as text@sql \"UPDATE $table SET score = 'many'\"@"
        "extreme scores@sql \"UPDATE $table SET score = 9223372036854775807 WHERE id % 2 = 0; UPDATE $table SET score = -9223372036854775808 WHERE id % 2 = 1\"@"
        "a huge name@sql \"UPDATE $table SET username = '\$(huge 100000)' WHERE id = 1\"@"
        "a table gone@sql \"DROP TABLE $table\"@$aside"
        "a table with other columns@sql \"DROP TABLE $table; CREATE TABLE $table (id INTEGER PRIMARY KEY, name TEXT, score INTEGER)\"@has no column username"
        "a pipe@pipe@"
        "a directory@folder@"
    )
    ;;
player.data)
    cases+=(
        "the older edition's progress@legacy '{\"Level\":5,\"Coins\":100,\"transferred\":false}'@level:5 coins:100"
        "level -1@legacy '{\"Level\":-1,\"Coins\":5,\"transferred\":false}'@"
        "level at the end of int@legacy '{\"Level\":2147483647,\"Coins\":2147483647,\"transferred\":false}'@"
        "wrong types@legacy '{\"Level\":\"ten\",\"Coins\":[1],\"transferred\":3}'@$aside"
        "a huge file@huge 100000 >\"\$target\"@$aside"
        "a pipe@pipe@$aside"
        "a device@device@$aside"
        "a link as the temporary file@legacy '{\"Level\":5,\"Coins\":100,\"transferred\":false}' && planted \"\$data/player.data.new\"@level:5 coins:100"
    )
    ;;
sdk.json)
    cases+=(
        "wrong types@sdk '.ads = 5 | .fill = \"all\" | .remote = []'@$aside"
        "unknown ad kinds@sdk '.fill = [\"everything\"] | .ads = \"plenty\"'@$aside"
        "a huge cohort@huge_cohort@"
        "unit prices beyond the end of int@sdk '.remote.UnitsWithGemsSettings = {\"enabled\": true, \"cost\": 2147483647, \"costIncreasePerLevel\": 2147483647}'@"
        "unit prices below zero@sdk '.remote.UnitsWithGemsSettings = {\"enabled\": true, \"cost\": -500, \"costIncreasePerLevel\": -25}'@is -500"
        "nested 70,000 deep@deep '{\"remote\": {\"PowerSettings\": {\"a\": ' '}}}'@$aside"
        "a pipe@pipe@$aside"
        "a device@device@$aside"
    )
    ;;
esac

failed=0
for entry in "${cases[@]}"; do
    IFS='@' read -r name damage said state <<<"$entry"
    data="$work/case"
    rm -rf "$data" && cp -r "$work/base" "$data"
    target="$data/$file"
    eval "$damage"
    check=${state:+expect $state}
    if ! printf 'sdk stored\nboot\nexpect /faults == 0\n%s\nstart\nsolve\nexpect /state == "levelCompleted"\ncontinue\nexpect /faults == 0\n' "$check" |
        timeout 120 "$playtest" --data "$data" --seed 2 --log "$work/log" - >"$work/out" 2>&1; then
        echo "FAIL $file $name: $(grep -a -m1 -E 'runtime error|ERROR: AddressSanitizer' "$work/out" || grep -a 'playtest:' "$work/out" | tail -n1)"
        failed=1
    elif [ -n "$said" ] && ! grep -aqF "$said" "$work/log"; then
        echo "FAIL $file $name: the log doesn't say what was set aside (\"$said\")"
        failed=1
    elif [ -e "$outside" ]; then
        echo "FAIL $file $name: the game wrote through a planted link, outside its folder"
        failed=1
    else
        echo "ok   $file $name"
    fi
done
exit $failed
