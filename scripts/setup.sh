# Shared by ./play and ./test, which source it from the project's root.

# install_packages [EXTRA PACKAGES...]
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -v '^#' packages.txt)
    wanted+=("$@")

    if ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] && return
        echo "There is no apt here. Install your system's equivalents of these Debian packages:" >&2
        printf '  %s\n' "${wanted[@]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIRECTORY TARGET [CMAKE OPTIONS...]
build() {
    local directory=$1 target=$2
    shift 2
    [ -f "$directory/build.ninja" ] || cmake -S . -B "$directory" -G Ninja "$@"
    cmake --build "$directory" --target "$target"
}
