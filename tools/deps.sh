#!/usr/bin/env bash
# Installs the Debian packages a step needs, only when some are missing.
# usage: tools/deps.sh build|test
set -euo pipefail

build_packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libicu-dev libsodium-dev fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth
  xdotool imagemagick clang libclang-rt-14-dev)

packages=("${build_packages[@]}")
if [ "${1:-build}" = "test" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "These Debian packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
