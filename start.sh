#!/usr/bin/env bash
# Sets everything up on Debian 12, builds Verantis and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/einrichten.sh build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVERANTIS_BENCH=OFF
exec build-release/ui/verantis "$@"
