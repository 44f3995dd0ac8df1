#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree carries its copyright and licence, in a
# header or in .reuse/dep5: `reuse lint`, in a git work tree. reuse leaves
# out what git ignores, build folders among them; outside a work tree (a
# release tarball, say) it would count every file of a build folder inside
# the tree as unlicensed, so there the check is skipped, saying why.
#
#   reuse_lint.sh SOURCE_DIR [REUSE]     exit status 77: skipped
set -uo pipefail
root=${1:?usage: reuse_lint.sh SOURCE_DIR [REUSE]}
reuse=${2:-reuse}
skip() { echo "skipped: $*"; exit 77; }

command -v git >/dev/null || skip "git is not installed, and reuse needs it to leave out the files git ignores"
[ "$(git -C "$root" rev-parse --is-inside-work-tree 2>/dev/null)" = true ] ||
    skip "$root is not in a git work tree, so the build folders' files could not be told from the sources"
exec "$reuse" --root "$root" lint
