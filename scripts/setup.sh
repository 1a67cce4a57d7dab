#!/usr/bin/env bash
# Installs what is missing, configures, builds and installs into dist/.
# Usage: scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

# xvfb, xauth, xdotool, imagemagick and poppler-utils drive and check the editor end to end;
# openbox gives the windows under Xvfb a window manager; the fonts stand in for the Windows ones.
# fp-compiler (Free Pascal) compiles the Pascal translator's programs in its tests.
packages=(cmake ninja-build g++ qt6-base-dev libqscintilla2-qt6-dev libgtest-dev
          fonts-dejavu-core fonts-liberation2 fonts-noto-core fonts-comic-neue fonts-urw-base35
          xvfb xauth xdotool imagemagick poppler-utils openbox hyperfine fp-compiler)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$jobs"
