#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs the unit tests under the sanitizers, the playthroughs of
# tests/playtest/playthroughs.txt, the real window, a slice of the trials in tools/trials and the measure of the clips.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/tools/prepare.sh"
cd "$root"

passed=0
failed=0

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local results=$root/build/$1/results.xml status=0 all good
    rm -f "$results"
    ctest --test-dir "build/$1" --parallel "$parallel" --timeout 300 --output-on-failure --no-tests=error \
        --output-junit "$results" "${@:2}" || status=$?
    all=$(grep -c '<testcase ' "$results" || true)
    good=$(grep -c '<testcase .*status="run"' "$results" || true)
    passed=$((passed + good))
    failed=$((failed + all - good))
    # A test program that cannot even list its tests fails ctest with no failed test.
    ((status == 0 || all > good)) || failed=$((failed + 1))
}

install_packages

if find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$parallel" -n 50 clang-format --dry-run --Werror; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
fi

build release vetaria playtest check
build asan
run_tests asan
run_tests release --label-regex play

echo "$passed passed, $failed failed"
((failed == 0))
