#!/usr/bin/env bash
# Installs what Verantis needs to build, test and run on Debian 12, then configures and
# builds it in the given build folder. Usage: tools/einrichten.sh BUILD_DIR [cmake options]
set -euo pipefail

pakete=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl1-mesa-dev
        libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libasmjit-dev libmuparser-dev
        libmpfr-dev libgmp-dev libflint-arb-dev
        fonts-dejavu-core fonts-liberation locales
        xvfb xauth x11-apps x11-utils imagemagick clang libclang-rt-14-dev
        dpkg-dev file desktop-file-utils appstream)

fehlend=()
for paket in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' ||
        fehlend+=("$paket")
done

als_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ "${#fehlend[@]}" -gt 0 ]; then
    echo "Installiere: ${fehlend[*]}"
    als_root apt-get update -qq
    als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlend[@]}"
fi

# The tests run under a German and an English locale as well.
for gebiet in de_DE en_US; do
    if ! locale -a 2>/dev/null | grep -qi "^${gebiet}\.utf-\?8$"; then
        als_root sed -i "s/^# *${gebiet}.UTF-8 UTF-8/${gebiet}.UTF-8 UTF-8/" /etc/locale.gen
        neu_erzeugen=1
    fi
done
if [ "${neu_erzeugen:-0}" = 1 ]; then
    als_root locale-gen >/dev/null
fi

build_dir=$1
shift
quelle=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$quelle" -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
