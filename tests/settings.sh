#!/usr/bin/env bash
# The program's settings as a tester meets them: --help names every one that README.md lists, and no other, with what
# it must be; and a settings file at fault stops the game with one line that names the file and the setting.
# Usage: settings.sh path/to/vetaria path/to/README.md
set -euo pipefail
game=$(realpath "$1")
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "settings: $1" >&2
    exit 1
}

# "name: what it must be", from the table under "## Data and settings" and from --help.
listed=$(awk -F ' *\\| *' '/^## Data and settings/ { on = 1; next } /^## / { on = 0 }
    on && /^\| `/ { n = split($2, names, /[`, ]+/); for (i = 1; i <= n; i++) if (names[i] != "") print names[i] ": " $3 }' \
    "$readme" | sort)
[[ -n $listed ]] || fail "README.md has no table of settings"
helped=$("$game" --help | awk '/settings file is/ { on = 1; next } on && NF { name = $1; $1 = ""; print name ":" $0 }' | sort)
[[ $listed == "$helped" ]] || fail "README.md and --help differ:
$(diff <(echo "$listed") <(echo "$helped"))"

# refused JSON WORDS...: the game must exit non-zero at once, with one line holding each of the words.
refused() {
    local json=$1 status=0
    shift
    echo "$json" >"$work/mine.json"
    timeout 20 "$game" --settings "$work/mine.json" >"$work/out" 2>&1 || status=$?
    ((status != 0 && status != 124)) || fail "$json: the game went on (exit $status)"
    (($(wc -l <"$work/out") == 1)) || fail "$json: not one line: $(cat "$work/out")"
    for word in "$work/mine.json" "$@"; do
        grep -qF -- "$word" "$work/out" || fail "$json: \"$word\" is not in: $(cat "$work/out")"
    done
}

refused '{"service_host": 5}' service_host "a host" "the number 5"
refused '{"servce_host": "a"}' servce_host "no such setting" service_host
refused '{"probe_sites": ["http://a", {"b": 1}]}' probe_sites "item 2" "address" "an object"
refused '{"service_host": "a",' "JSON object"
echo "settings: all good"
