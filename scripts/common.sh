# What the scripts share. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: going on in the hope that all of scripts/packages.txt is there." >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# sources PATTERN...: the project's own files of those names, each ended by a zero byte.
sources() {
    local pattern
    for pattern; do
        find . \( -path './build' -o -path './build-*' -o -path './.*' \) -prune -o -name "$pattern" -print0
    done
}
