#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and runs every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Says what it is doing
# and how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
started=$SECONDS

stage_start=-1
stage() {  # stage NAME: announces a stage and times it until the next one
    [ "$stage_start" -lt 0 ] || echo "== done in $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
    [ -z "$1" ] || echo "== $1"
}

stage "installing what is missing"
scripts/install-deps.sh test

stage "build (build/)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build -j "$jobs"

stage "tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs"

# Optimised, so the event storms stay quick under the sanitizers.
stage "sanitizer build (build-sanitize/)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKELVORA_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"

stage "tests under the sanitizers (build-sanitize/)"
# shellcheck source=sanitizer-env.sh
. scripts/sanitizer-env.sh
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

stage ""
echo "== every test passed, in $((SECONDS - started)) s"
