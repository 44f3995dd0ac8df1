#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry and its icons land where freedesktop menus look for them.
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
for f in bin/kelvora share/applications/kelvora.desktop \
         share/icons/hicolor/32x32/apps/kelvora.png share/icons/hicolor/16x16/apps/kelvora.png; do
  if [ -e "$prefix/$f" ]; then echo "ok: $f"; else echo "missing: $f"; fail=1; fi
done
[ -x "$prefix/bin/kelvora" ] || { echo "bin/kelvora is not executable"; fail=1; }
entry=$prefix/share/applications/kelvora.desktop
for line in 'Type=Application' 'Name=Kelvora' 'Exec=kelvora' 'Icon=kelvora'; do
  grep -qx "$line" "$entry" || { echo "desktop entry lacks: $line"; fail=1; }
done
grep -q '^Categories=.*Game;' "$entry" || { echo "desktop entry is not in the Game category"; fail=1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail=1; fi
exit $fail
