#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry and its icons land where freedesktop menus look for them.
#
#   check_install.sh BUILD_DIR BINDIR DATADIR
#
# BINDIR and DATADIR are the build's CMAKE_INSTALL_BINDIR and
# CMAKE_INSTALL_DATADIR, relative to the prefix.
set -euo pipefail
build=$1 bindir=${2:-bin} datadir=${3:-share}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
for f in "$bindir/kelvora" "$datadir/applications/kelvora.desktop" \
         "$datadir/icons/hicolor/32x32/apps/kelvora.png" "$datadir/icons/hicolor/16x16/apps/kelvora.png"; do
  if [ -e "$prefix/$f" ]; then echo "ok: $f"; else echo "missing: $f"; fail=1; fi
done
[ -x "$prefix/$bindir/kelvora" ] || { echo "$bindir/kelvora is not executable"; fail=1; }
entry=$prefix/$datadir/applications/kelvora.desktop
for line in 'Type=Application' 'Name=Kelvora' 'Exec=kelvora' 'Icon=kelvora'; do
  grep -qx "$line" "$entry" || { echo "desktop entry lacks: $line"; fail=1; }
done
grep -q '^Categories=.*Game;' "$entry" || { echo "desktop entry is not in the Game category"; fail=1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail=1; fi
exit $fail
