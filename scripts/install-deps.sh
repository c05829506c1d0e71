#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when they are missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-noto-cjk xfonts-wqy qt6-translations-l10n xvfb xauth
          clang libclang-rt-dev) # clang and libFuzzer for scripts/fuzz-load.sh

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
