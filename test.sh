#!/usr/bin/env bash
# Sets everything up on Debian 12, builds Verantis with its tests and runs all of them:
# the normal build (warnings are errors), then its Debian package (built and checked without
# installing it: dependencies, files, validators, a start under xvfb-run) and the screenshot
# program, the core again under AddressSanitizer and UndefinedBehaviorSanitizer and under
# ThreadSanitizer, and the formula fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen

tools/einrichten.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERANTIS_WERROR=ON
ctest --test-dir build-test --output-on-failure -j2
tools/paket_pruefen.sh build-test
# The screenshot program still gets through its four pictures (written into the build folder).
build-test/tools/verantis_bilder build-test/bilder >/dev/null

tools/einrichten.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVERANTIS_WERROR=ON \
    -DVERANTIS_GUI=OFF -DVERANTIS_BENCH=OFF "-DVERANTIS_SANITIZE=address;undefined"
ctest --test-dir build-asan --output-on-failure -j2

tools/einrichten.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERANTIS_WERROR=ON \
    -DVERANTIS_GUI=OFF -DVERANTIS_BENCH=OFF -DVERANTIS_SANITIZE=thread
ctest --test-dir build-tsan --output-on-failure -j2

# The whole program under random use, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a minute of actions from a new seed (printed; a failure prints the
# shortest action list that still fails and the command that replays it).
cmake -S . -B build-gui-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERANTIS_WERROR=ON \
    -DVERANTIS_BENCH=OFF "-DVERANTIS_SANITIZE=address;undefined" >/dev/null
cmake --build build-gui-asan --target zufall_test -j"$(nproc)"
VERANTIS_ZUFALL_SEKUNDEN="${VERANTIS_ZUFALL_SEKUNDEN:-60}" build-gui-asan/ui/zufall_test

# The formula engine's fuzz target (libFuzzer, clang) under AddressSanitizer and
# UndefinedBehaviorSanitizer: the recorded program against the walk and the row evaluation,
# for a fixed short time.
CC=clang CXX=clang++ tools/einrichten.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERANTIS_WERROR=ON -DVERANTIS_GUI=OFF -DVERANTIS_BENCH=OFF -DBUILD_TESTING=OFF \
    -DVERANTIS_FUZZ=ON "-DVERANTIS_SANITIZE=address;undefined"
korpus=$(mktemp -d)
cp fuzz/korpus/* "$korpus"/
build-fuzz/fuzz/formel_fuzz -max_total_time=60 -max_len=300 -dict=fuzz/formel.dict "$korpus"
rm -rf "$korpus"
