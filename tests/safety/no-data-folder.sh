#!/usr/bin/env bash
# Starts the real game in a hidden window where its data folder can't be made. It must say so, play on, and
# leave nothing of the player's anywhere else: not in the temporary directory, the home or the working folder.
# A control start with a usable folder shows that the same look would find the files.
# no-data-folder.sh FORTSACK
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the game for a few seconds in a fresh home, temporary and working folder; its stderr goes to $1.err.
run() {
    local name=$1 data=$2
    mkdir -p "$work/$name/home" "$work/$name/tmp" "$work/$name/cwd"
    (cd "$work/$name/cwd" && HOME="$work/$name/home" TMPDIR="$work/$name/tmp" XDG_DATA_HOME="$data" \
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 6 "$game" >/dev/null 2>"$work/$name.err")
}
saved() { find "$work/$1" \( -name 'Preferences.json*' -o -name 'player.data*' -o -name '*.db' \) | sort; }

run control "$work/control/data"
status=$?
if [ $status -ne 124 ] && grep -q "no window" "$work/control.err"; then
    echo "no hidden window on this machine: $(tail -n1 "$work/control.err")"
    exit 77
fi
[ $status -eq 124 ] || { echo "FAIL: the control start ended ($status): $(tail -n3 "$work/control.err")" >&2; exit 1; }
[ -n "$(saved control)" ] || { echo "FAIL: the control start saved nothing that this check would find" >&2; exit 1; }

run unmade /dev/null/Fortsack
status=$?
[ $status -eq 124 ] || { echo "FAIL: without a data folder the game ended ($status): $(tail -n3 "$work/unmade.err")" >&2; exit 1; }
grep -q "There is no data directory" "$work/unmade.err" || { echo "FAIL: nothing said that nothing will be saved" >&2; exit 1; }
left=$(saved unmade)
[ -z "$left" ] || { echo "FAIL: without a data folder the game wrote $left" >&2; exit 1; }
echo "the control start saved $(saved control | wc -l) files; without a folder the game played on and saved none"
