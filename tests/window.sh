#!/usr/bin/env bash
# Runs the real program under Xvfb, with real mouse events. Usage: window.sh path/to/vetaria
set -euo pipefail
game=$(realpath "$1")
if [[ ${2:-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24' "$(realpath "$0")" "$game" --inside
fi

work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work VETARIA_LOG=debug SDL_AUDIODRIVER=dummy

fail() {
    echo "window: $1" >&2
    tail -n 30 log >&2
    exit 1
}

# Repeats a command until it succeeds, for at most some thirty seconds.
eventually() {
    for _ in {1..150}; do
        "$@" && return
        sleep 0.2
    done
    fail "never happened: $*"
}

start() {
    "$game" "$@" >log 2>&1 &
    pid=$!
    eventually xdotool search --onlyvisible --name Vetaria >window
    window=$(head -n 1 window)
}

# stop SIGNAL
stop() {
    local status=0
    kill "-$1" "$pid"
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "exit status $status after SIG$1"
    if grep -q '^error' log; then fail "an error was logged"; fi
}

# drags NAME X Y: a drag from that point of the window moves that object.
drags() {
    xdotool mousemove --window "$window" "$2" "$3" mousedown 1 sleep 0.1 mousemove_relative 8 0 sleep 0.1 \
        mousemove_relative -- -8 0 sleep 0.1 mouseup 1
    grep -q "Drag. : $1" log
}

start --scene InputSampleScene --size 1280x720
eventually drags rect 460 360
eventually grep -q 'Release. IsEnter' log
# The other object is at this point only once the game has followed the new size.
xdotool windowsize "$window" 640 360
eventually drags polygon 410 185
stop INT

presses_play() {
    xdotool mousemove --window "$window" 640 565 mousedown 1 sleep 0.1 mouseup 1
    grep -qs home_start vetaria/events.jsonl
}

# The real start, with no sound device.
SDL_AUDIODRIVER=none start --size 1280x720
eventually presses_play
stop TERM

if env -u DISPLAY SDL_VIDEODRIVER=x11 "$game" >log 2>&1; then fail "it ran with no display"; fi
[[ $(wc -l <log) == 1 ]] || fail "with no display there should be one line"
