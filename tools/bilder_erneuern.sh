#!/usr/bin/env bash
# Renews the README's screenshots in docs/bilder/ from the real program on the offscreen
# platform. Usage: tools/bilder_erneuern.sh [BUILD_DIR]   (default: build-bilder)
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$quelle/build-bilder}

"$quelle"/tools/einrichten.sh "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVERANTIS_BENCH=OFF
QT_QPA_PLATFORM=offscreen "$build_dir"/tools/verantis_bilder "$quelle"/docs/bilder
