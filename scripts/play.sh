#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and opens it, with nothing but what building and playing
# need: build/ is configured for the game alone, unless scripts/test.sh
# has set its tests up there, which then stay.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
testing=OFF
if grep -qx 'BUILD_TESTING:BOOL=ON' build/CMakeCache.txt 2>/dev/null && [ -f build/CTestTestfile.cmake ]; then
    testing=ON
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing
cmake --build build --target kelvora
exec build/qt/kelvora
