#!/usr/bin/env bash
# Every offer of a video, in every way an ad can end: watched (reward), closed early (skip), failed to play
# (fail) or never there (none). The game must pay once, and only for a watched video, and must never stay
# paused: after each, a level starts and its soldiers move.
# ad-offers.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# For each offer: the way to where its button shows (or would), with ADS where the ad's way of ending is set
# (at the start when it has none; videos are watched until then, except with none, which holds from the start),
# then what follows a watched video (paid), a
# video that didn't end well (unpaid), and no video at all (none: the button must not show). Each way ends
# with a level waiting to start, or playing.
declare -A reach paid unpaid none
reach[bonus]='boot|start|solve|until /state == "levelCompleted" 60|wait 1'
# The first level pays 20 coins, besides the 5 of the chest on its staircase.
paid[bonus]='until /buttons has "next" 10|expect /prefs/coins > 25|expect /buttons lacks "bonus"|continue|expect /prefs/coins > 25'
unpaid[bonus]='until /buttons has "next" 10|expect /prefs/coins == 25|continue|expect /prefs/coins == 25'
none[bonus]='continue|expect /prefs/coins == 25'

reach[boost]='boot|start|solve|continue|wait 2'
paid[boost]='until /state == "game" 10|wait 1|expect /good > 20'
unpaid[boost]='until /state == "game" 10|wait 1|expect /good == 20'
none[boost]='start|wait 1|expect /good == 20'

reach[chest-video]='pref End_Chest_Xp 90.0|boot|start|solve|until /state == "levelCompleted" 60|press decline|ADS|press next|until /screens has "EndChestView" 3|wait 1'
paid[chest-video]='until /state == "mainMenu" 10|expect /prefs/coins == 175'
unpaid[chest-video]='wait 3|expect /prefs/coins == 25|continue|expect /prefs/coins <= 75'
none[chest-video]='continue|expect /prefs/coins <= 75'

reach[keys]='pref Lumo_Total_Collected_Key 3|boot|start|solve|expect /state == "levelCompleted"|press decline|ADS|press next|until /buttons has "chest" 60|wait 3|tap 0.21 0.66|wait 1|tap 0.5 0.66|wait 1|tap 0.79 0.66|wait 2'
paid[keys]='wait 3|expect /buttons lacks "keys"|expect /buttons has "chest"|tap 0.21 0.5|wait 1|tap 0.5 0.5|wait 1|tap 0.79 0.5|wait 4|continue'
unpaid[keys]='wait 3|continue'
none[keys]='continue'

reach[revive]='pref level 1|boot|start|press settings|press admin|repeat 3|press AdminBadGuyArmyForward|end|press closeAdmin|press closeSettings|press restart|start|dig 0 3 0 30 1.5|dig 0 30 0 62 1.5|until /state == "gameover" 90|wait 1'
paid[revive]='until /state == "game" 10|expect /good > 0|until /state == "gameover" 60|until /buttons has "retry" 10|press retry'
unpaid[revive]='until /buttons has "retry" 10|expect /good == 0|press retry'
none[revive]='until /buttons has "retry" 10|press retry'

# Play goes on: a level runs, nothing holds it.
after='until /state == "mainMenu" 20|expect /paused == false|start|wait 2|expect /state == "game"|expect /paused == false|expect /faults == 0'

failed=0
for offer in bonus boost chest-video keys revive; do
    for mode in reward skip fail none; do
        case $mode in
        none) tail="expect /buttons lacks \"$offer\"|${none[$offer]}" ;;
        reward) tail="press \"$offer\"|until /paused == false 15|${paid[$offer]}" ;;
        *) tail="press \"$offer\"|until /paused == false 15|${unpaid[$offer]}" ;;
        esac
        [ $offer = boost ] && finish='expect /paused == false|expect /faults == 0' || finish=$after
        way=${reach[$offer]}
        if [ $mode = none ]; then
            way="ads none|${way/press decline|ADS|/}" # With no video there is no bonus to decline.
        elif [[ $way == *ADS* ]]; then
            way=${way/ADS/ads $mode}
        else
            way="ads $mode|$way"
        fi
        echo "$way|$tail|$finish" | tr '|' '\n' >"$work/$offer.$mode.play"
        if "$playtest" --seed 1 "$work/$offer.$mode.play" >"$work/out" 2>&1; then
            echo "ok   $offer $mode"
        else
            echo "FAIL $offer $mode: $(grep -a -m1 -E 'runtime error|ERROR: AddressSanitizer' "$work/out" || grep -a 'playtest:' "$work/out" | tail -n1)"
            failed=1
        fi
    done
done
exit $failed
