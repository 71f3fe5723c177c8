#!/usr/bin/env bash
# Builds Crayonix and either starts it, runs every test or makes the Debian package.
#   ./build.sh run [picture]   build and start Crayonix
#   ./build.sh test            build everything and run every test (and the format check)
#   ./build.sh sanitize        build everything with clang, ASan and UBSan; run every test
#   ./build.sh fuzz [SECONDS]  run each libFuzzer target for SECONDS (default 60)
#   ./build.sh package         build without tests and make build/package/crayonix_*.deb
# Installs the Debian packages it needs with apt-get when they are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

# What builds the programs; each command adds what it needs beyond that.
packages=(g++ make cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
    libgl-dev libvulkan-dev libgif-dev libimagequant-dev libwebp-dev zlib1g-dev liblz4-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools gzip qt6-multimedia-dev)
# What the programs load at run time: image formats, Qt's translations, fonts for every
# language (the package's dependencies and recommendations).
runtime_packages=(qt6-image-formats-plugins qt6-translations-l10n fonts-dejavu-core
    fonts-noto-cjk)
# Debian's build flags, dpkg-shlibdeps and file (CPack finds the programs with it).
package_packages=(dpkg-dev file)
# The tests, the benchmarks, the format check and the checks of the installed tree and package.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format-14 git
    desktop-file-utils appstream lintian fontconfig)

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
    shift 3
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCRAYONIX_BUILD_TESTS="$tests" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

format_check() {
    local files
    files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    [ -z "$files" ] && return 0
    # shellcheck disable=SC2086
    clang-format-14 --dry-run --Werror $files
}

# The sanitizer and fuzzer build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and
# libFuzzer's coverage on everything, in its own folder. Leaks fail, but for the third-party
# ones listed in tests/lsan_suppressions.txt.
configure_sanitize() {
    packages+=("${runtime_packages[@]}" "${package_packages[@]}" "${test_packages[@]}" clang-14
        libclang-rt-14-dev)
    install_missing
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
        -DCMAKE_CXX_COMPILER=clang++-14 -DCRAYONIX_FUZZ=ON "${launcher[@]}" >/dev/null
    export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
    # Quoted: the sanitizers cut their options at spaces, and the checkout's path may have some.
    export LSAN_OPTIONS="suppressions='$here/tests/lsan_suppressions.txt':print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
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
    packages+=("${runtime_packages[@]}")
    install_missing
    configure_and_build build/release Release OFF
    exec build/release/app/crayonix "$@"
    ;;
test)
    packages+=("${runtime_packages[@]}" "${package_packages[@]}" "${test_packages[@]}")
    install_missing
    echo "== format check"
    format_check
    echo "== build"
    configure_and_build build/test RelWithDebInfo ON
    echo "== tests"
    cd build/test
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
sanitize)
    configure_sanitize
    cmake --build build/sanitize --parallel "$(nproc)"
    cd build/sanitize
    # The build's own tests (label build) compile the tree again without sanitizers.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" -LE build
    ;;
fuzz)
    seconds="${1:-60}"
    configure_sanitize
    cmake --build build/sanitize --parallel "$(nproc)" --target crayonix_fuzz_script \
        crayonix_fuzz_picture crayonix_fuzz_journal
    for target in script picture journal; do
        # New inputs go to the build folder; the seeds in fuzz/corpus stay as they are.
        corpus="build/sanitize/fuzz/corpus-$target" findings="build/sanitize/fuzz/findings-$target/"
        mkdir -p "$corpus" "$findings"
        echo "== fuzz $target for $seconds s"
        "build/sanitize/fuzz/crayonix_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
            -dict="fuzz/$target.dict" -artifact_prefix="$findings" -print_final_stats=1 \
            "$corpus" "fuzz/corpus/$target" ||
            { echo "A failing input is in $findings: add it to fuzz/regressions/$target/." >&2; exit 1; }
    done
    ;;
package)
    packages+=("${package_packages[@]}")
    install_missing
    # Debian's build flags with every hardening feature, as a Debian package build sets them
    # (CMake reads no CPPFLAGS: they go with the compiler's flags).
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    configure_and_build build/package Release OFF -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
    cd build/package
    cpack -G DEB
    ls -l "$here"/build/package/crayonix_*.deb
    ;;
*)
    echo "usage: ./build.sh run [picture] | test | sanitize | fuzz [SECONDS] | package" >&2
    exit 2
    ;;
esac
