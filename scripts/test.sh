#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer configurations and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
for preset in default asan; do
    echo "== $preset =="
    cmake --preset "$preset" ${CI:+-DINKMOOR_WERROR=ON}
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
