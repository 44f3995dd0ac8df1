#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages a job needs, when any of them is missing.
# Uses sudo when not run as root.
#
#   scripts/install-deps.sh play   what building and playing the game need
#   scripts/install-deps.sh test   that, plus the test tools
set -euo pipefail

play=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  fonts-lato
)
test=(
  libgtest-dev
  fonts-dejavu-core  # the offscreen platform's default face, for the window's tests
  xvfb xauth openbox xdotool x11-utils imagemagick
  x11-xkb-utils libx11-dev  # setxkbmap and Xlib, for Alt+C under a Russian layout
  desktop-file-utils appstream man-db  # the validators of the install test
  reuse git  # every file carries its licence; git tells reuse what to leave out
)

case ${1:-} in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
