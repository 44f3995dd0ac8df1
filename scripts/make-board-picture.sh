#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the picture of the board in README.md, docs/board.png: builds the
# game's libraries with the small program in docs/board-picture, which
# plays a game with the program's fixed generator on a virtual clock and
# saves the board, painted by the window's own widget on Qt's offscreen
# platform. Run it again when the board changes, and commit the picture.
#
#   scripts/make-board-picture.sh [BUILD_DIR]    BUILD_DIR: build-picture/ by default
#
# The heavy labels use "Arial Black" where the machine has it, as the game
# does, and the compiled-in Lato Black elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-picture}
scripts/install-deps.sh play
cmake -S docs/board-picture -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
QT_QPA_PLATFORM=offscreen "$build/board_picture" docs/board.png
