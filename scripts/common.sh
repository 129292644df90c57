# What the scripts share. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
library=pq.quorvanel.qel.k517ral.so

# need PACKAGE...: installs the Debian packages that are missing. On other systems that is left to you.
need() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: installs what the preset needs, and configures build/PRESET.
configure() {
    local packages=(cmake ninja-build g++ googletest)
    case $1 in
        release) packages+=(libbenchmark-dev) ;;
        libcxx) packages+=(clang libc++-dev libc++abi-dev) ;;
        aarch64) packages+=(g++-aarch64-linux-gnu qemu-user) ;;
        fuzz) packages+=(clang libclang-rt-dev llvm) ;;
    esac
    need "${packages[@]}"
    cmake -S "$root" --preset "$1" >/dev/null
}

# build PRESET [TARGET...]: builds those targets, or all. Progress is shown only on a terminal.
build() {
    configure "$1"
    local quiet=(--quiet)
    [[ ! -t 2 ]] || quiet=()
    cmake --build "$root/build/$1" -- "${quiet[@]}" "${@:2}" >&2
}
