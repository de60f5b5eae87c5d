#!/usr/bin/env bash
# Damages each stored file in the ways a failing disk or a meddling player would: cut short, emptied, filled
# with noise, holding wrong types or extreme values. Each time the game must start, say in its log what it
# set aside or replaced, and play a level to the end.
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

noise() { LC_ALL=C awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'; }
huge() { LC_ALL=C awk -v n="$1" 'BEGIN { while (n-- > 0) printf "x" }'; }
prefs() { jq "$1" "$work/base/Preferences.json" >"$target"; }
sql() { sqlite3 "$target" "$1"; }
legacy() { printf '{"record":"PlayerData","fields":%s}' "$1" >"$target"; }
sdk() { jq "$1" "$work/base/sdk.json" >"$target"; }
huge_name() { huge 200000 >"$work/huge" && jq --rawfile name "$work/huge" '.string.username = $name' "$work/base/Preferences.json" >"$target"; }
bad_player() { prefs '.string.player = "{\"Currencies\": 5}"'; }
huge_cohort() { huge 100000 >"$work/huge" && jq --rawfile name "$work/huge" '.cohort = $name' "$work/base/sdk.json" >"$target"; }

# What the log says when the whole file is set aside or replaced.
case $file in
Preferences.json) aside="Preferences.json is damaged" ;;
player.data) aside="Could not read \"player.data\"" ;;
sdk.json) aside="sdk.json: " ;;
*) aside="$file is damaged" ;;
esac

# name @ how the file is damaged @ what the log must say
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
    )
    ;;
Fortsack-*.db)
    table=$([ "$file" = Fortsack-LocalDB.db ] && echo SurvivalPlayer || echo Player)
    cases+=(
        "scores as text@sql \"UPDATE $table SET score = 'many'\"@"
        "extreme scores@sql \"UPDATE $table SET score = 9223372036854775807 WHERE id % 2 = 0; UPDATE $table SET score = -9223372036854775808 WHERE id % 2 = 1\"@"
        "a huge name@sql \"UPDATE $table SET username = '\$(huge 100000)' WHERE id = 1\"@"
        "a table gone@sql \"DROP TABLE $table\"@$aside"
    )
    ;;
player.data)
    cases+=(
        "the older edition's progress@legacy '{\"Level\":5,\"Coins\":100,\"transferred\":false}'@level:5 coins:100"
        "level -1@legacy '{\"Level\":-1,\"Coins\":5,\"transferred\":false}'@"
        "level at the end of int@legacy '{\"Level\":2147483647,\"Coins\":2147483647,\"transferred\":false}'@"
        "wrong types@legacy '{\"Level\":\"ten\",\"Coins\":[1],\"transferred\":3}'@$aside"
        "a huge file@huge 100000 >\"\$target\"@$aside"
    )
    ;;
sdk.json)
    cases+=(
        "wrong types@sdk '.ads = 5 | .fill = \"all\" | .remote = []'@$aside"
        "unknown ad kinds@sdk '.fill = [\"everything\"] | .ads = \"plenty\"'@$aside"
        "a huge cohort@huge_cohort@"
    )
    ;;
esac

failed=0
for entry in "${cases[@]}"; do
    IFS='@' read -r name damage said <<<"$entry"
    data="$work/case"
    rm -rf "$data" && cp -r "$work/base" "$data"
    target="$data/$file"
    eval "$damage"
    if ! printf 'sdk stored\nboot\nexpect /faults == 0\nstart\nsolve\nexpect /state == "levelCompleted"\ncontinue\nexpect /faults == 0\n' |
        "$playtest" --data "$data" --seed 2 --log "$work/log" - >"$work/out" 2>&1; then
        echo "FAIL $file $name: $(grep -a -m1 -E 'runtime error|ERROR: AddressSanitizer' "$work/out" || grep -a 'playtest:' "$work/out" | tail -n1)"
        failed=1
    elif [ -n "$said" ] && ! grep -aqF "$said" "$work/log"; then
        echo "FAIL $file $name: the log doesn't say what was set aside (\"$said\")"
        failed=1
    else
        echo "ok   $file $name"
    fi
done
exit $failed
