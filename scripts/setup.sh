#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent and non-interactive: packages already
# present are skipped, so a second run takes a moment.
set -euo pipefail

packages=(
    # toolchain and build
    build-essential g++ clang lld cmake ninja-build ccache pkg-config git
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    # the updater's transfer test against a real web server, and its benchmark's command-line rivals
    nginx-light curl unzip
    # the control channel's scripted tests read its JSON answers
    jq
    # locale sources, from which a test builds a German locale to show number texts ignore it
    locales
    # libraries used by the engine and the subsystems
    libsqlite3-dev libboost-stacktrace-dev zlib1g-dev libprotobuf-dev protobuf-compiler
    nlohmann-json3-dev libpugixml-dev libssl-dev libcurl4-openssl-dev libzip-dev libicu-dev
    libpcre2-dev libhowardhinnant-date-dev tzdata libfmt-dev libabsl-dev libspdlog-dev
    libpng-dev libjpeg62-turbo-dev libdeflate-dev
    # time-zone data and a backtrace helper for the console's stack traces
    binutils
    # the stack-trace decoder's reader of the debug information (elfutils)
    libdw-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    echo "setup: all ${#packages[@]} packages are installed"
    exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
