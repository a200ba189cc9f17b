# shellcheck shell=bash
# What run.sh and test.sh share. They source it, with $root set to the project's folder.

# Installs what is missing of packages.txt on Debian 12; anywhere else it only says what is needed.
install_packages() {
    local packages package missing=() as_root=()
    mapfile -t packages < <(grep -Ev '^(#|$)' "${root:?}/packages.txt")
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        if [[ ! -e $root/build/release/build.ninja ]]; then
            echo "This is not Debian 12. The build needs your system's equivalents of: ${packages[*]}" >&2
        fi
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 || echo "The package lists could not all be updated; trying with those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -e $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --parallel "$parallel" --target "${@:-all}" >&2
}

parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
