#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/tools/prepare.sh"

install_packages
build release vetaria check
exec "$root/build/release/bin/vetaria" "$@"
