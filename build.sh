#!/usr/bin/env bash
# Builds Crayonix and either starts it or runs every test.
#   ./build.sh run [picture]   build and start Crayonix
#   ./build.sh test            build everything and run every test (and the format check)
# Installs the Debian packages it needs with apt-get when they are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

packages=(g++ make cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
    qt6-svg-dev qt6-image-formats-plugins libgl-dev libvulkan-dev libgtest-dev libgmock-dev
    libbenchmark-dev clang-format-14 libgif-dev libimagequant-dev libwebp-dev
    zlib1g-dev liblz4-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir="$1" type="$2" tests="$3"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCRAYONIX_BUILD_TESTS="$tests" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

format_check() {
    local files
    files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    [ -z "$files" ] && return 0
    # shellcheck disable=SC2086
    clang-format-14 --dry-run --Werror $files
}

# Qt wants a private runtime folder (the build lists tests by running them); CI and root
# shells often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi

cmd="${1:-}"
shift || true
case "$cmd" in
run)
    install_missing
    configure_and_build build/release Release OFF
    exec build/release/crayonix "$@"
    ;;
test)
    install_missing
    echo "== format check"
    format_check
    echo "== build"
    configure_and_build build/test RelWithDebInfo ON
    echo "== tests"
    cd build/test
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: ./build.sh run [picture] | ./build.sh test" >&2
    exit 2
    ;;
esac
