# What play.sh, test.sh and bench.sh share. Sourced, not run.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the packages in packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job for each core, as far as the memory goes: a compiler can take most of a gigabyte. JOBS overrides it.
job_count() {
    local cores bytes limit gigabytes
    cores=$(nproc)
    bytes=$(($(awk '/^MemAvailable/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then
        bytes=$limit
    fi
    gigabytes=$((bytes >> 30 > 0 ? bytes >> 30 : 1))
    echo "${JOBS:-$((gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET [TARGET]. In CI, warnings are errors.
build() {
    install_packages
    cmake -S "$root" --preset "$1" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:+ON}" >/dev/null
    cmake --build "$root/build/$1" --parallel "$(job_count)" --target "${2:-all}"
}
