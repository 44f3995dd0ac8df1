#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix, and once more as a packager
# does (DESTDIR under a prefix of /usr), and checks that the program, its
# desktop entry, its description for software centres, its icon at every
# size, its manual page and the licence texts land where desktops, software
# centres and man look for them, and that the validators find them clean.
# Then it removes each install as the README says, from the list of files
# that install wrote, and checks that exactly that install's files went.
#
#   check_install.sh BUILD_DIR BINDIR DATADIR MANDIR DOCDIR VERSION COMPONENT
#
# BINDIR, DATADIR, MANDIR and DOCDIR are the build's CMAKE_INSTALL_BINDIR,
# CMAKE_INSTALL_DATADIR, CMAKE_INSTALL_MANDIR and CMAKE_INSTALL_DOCDIR,
# relative to the prefix; VERSION is the project's version; COMPONENT the
# install component that every installed file belongs to. The validators
# (desktop-file-validate, appstreamcli, man) are run where they are
# installed.
#
# A plain `cmake --install BUILD_DIR` writes its list of files to
# BUILD_DIR/install_manifest.txt, the list a reader keeps to remove their
# own install; these installs go by COMPONENT instead, whose list CMake
# writes to install_manifest_COMPONENT.txt, and move that list into the
# scratch folder at once. install_manifest.txt stays as it was.
set -euo pipefail
build=$1 bindir=${2:-bin} datadir=${3:-share} mandir=${4:-share/man} docdir=${5:-share/doc/kelvora}
version=${6:?the project version}
component=${7:?the install component}
# The first install goes into a prefix of its own, wherever the caller stages.
unset DESTDIR
id=org.kelvora.kelvora
icon_sizes=(16 22 32 48 64 128 256)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail=0
problem() { echo "$*"; fail=1; }

# The width and height of a PNG file, from its IHDR chunk: "W H", or
# nothing when the file is no PNG.
png_size() {
    local signature
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_tree() {  # check_tree ROOT: ROOT holds the prefix's folders
    local root=$1
    local entry=$root/$datadir/applications/$id.desktop
    local metainfo=$root/$datadir/metainfo/$id.metainfo.xml
    local manpage=$root/$mandir/man6/kelvora.6
    local f size
    local files=("$bindir/kelvora" "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml"
                 "$mandir/man6/kelvora.6" "$docdir/GPL-3.0-or-later.txt" "$docdir/OFL-1.1.txt"
                 "$docdir/lato-fonts.txt")
    for size in "${icon_sizes[@]}"; do files+=("$datadir/icons/hicolor/${size}x${size}/apps/$id.png"); done
    for f in "${files[@]}"; do
        if [ -f "$root/$f" ]; then echo "ok: $f"; else problem "missing: $f"; fi
    done
    [ -x "$root/$bindir/kelvora" ] || problem "$bindir/kelvora is not executable"

    # Each icon is a PNG of the size its folder names.
    for size in "${icon_sizes[@]}"; do
        f=$root/$datadir/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$f" ] || continue
        [ "$(png_size "$f")" = "$size $size" ] || problem "icon ${size}x${size} is not a ${size}x${size} PNG: $(png_size "$f")"
    done

    if [ -f "$entry" ]; then
        for line in 'Type=Application' 'Name=Kelvora' 'Exec=kelvora' "Icon=$id" 'StartupNotify=true' \
                    'StartupWMClass=Kelvora'; do
            grep -qx "$line" "$entry" || problem "desktop entry lacks: $line"
        done
        for key in GenericName Comment Keywords; do
            grep -q "^$key=." "$entry" || problem "desktop entry has no $key"
        done
        grep -q '^Categories=.*Game;' "$entry" || problem "desktop entry is not in the Game category"
        if command -v desktop-file-validate >/dev/null; then
            # Clean means no output at all: no error, warning or hint.
            if ! out=$(desktop-file-validate "$entry" 2>&1) || [ -n "$out" ]; then
                problem "desktop-file-validate: $out"
            else
                echo "ok: desktop-file-validate"
            fi
        else
            echo "skipped: desktop-file-validate is not installed"
        fi
    fi

    if [ -f "$metainfo" ]; then
        grep -q "<id>$id</id>" "$metainfo" || problem "metainfo does not have the id $id"
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
            problem "metainfo does not launch $id.desktop"
        grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
            problem "metainfo has no dated release $version"
        if grep -q '@[A-Z_]*@' "$metainfo"; then problem "metainfo holds unconfigured @VARIABLES@"; fi
        if command -v appstreamcli >/dev/null; then
            # No error, warning or note: each would be a line of its own.
            if ! out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || grep -qE '^ *[EWI]:' <<<"$out"; then
                problem "appstreamcli validate: $out"
            else
                echo "ok: appstreamcli validate"
            fi
        else
            echo "skipped: appstreamcli is not installed"
        fi
    fi

    if [ -f "$manpage" ]; then
        grep -q "^\.TH KELVORA 6 \"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\" \"Kelvora $version\"" "$manpage" ||
            problem "manual page header does not name Kelvora $version"
        if grep -q '@[A-Z_]*@' "$manpage"; then problem "manual page holds unconfigured @VARIABLES@"; fi
        grep -q "^\.I $bindir/kelvora\$" "$manpage" || problem "manual page does not name $bindir/kelvora"
        if command -v man >/dev/null; then
            if ! out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null) || [ -n "$out" ]; then
                problem "man --warnings: $out"
            else
                echo "ok: man --warnings"
            fi
        else
            echo "skipped: man is not installed"
        fi
    fi

    grep -q 'GNU GENERAL PUBLIC LICENSE' "$root/$docdir/GPL-3.0-or-later.txt" 2>/dev/null ||
        problem "$docdir/GPL-3.0-or-later.txt is not the GPL"
    grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$root/$docdir/OFL-1.1.txt" 2>/dev/null ||
        problem "$docdir/OFL-1.1.txt is not the OFL 1.1"
    # The Lato fonts' notice heads the OFL text ([[:blank:]] keeps this line
    # from reading as a notice of this script to licence tools).
    grep -qx 'Copyright[[:blank:]](c) 2010-2014 by tyPoland Lukasz Dziedzic with Reserved Font Name "Lato".' \
        "$root/$docdir/OFL-1.1.txt" 2>/dev/null ||
        problem "$docdir/OFL-1.1.txt lacks the Lato fonts' copyright line"
}

# The state of the reader's own list of installed files: its checksum, or
# "none".
reader_list() {
    if [ -e "$build/install_manifest.txt" ]; then sha256sum <"$build/install_manifest.txt"; else echo none; fi
}
reader_list_before=$(reader_list)

install_to() {  # install_to LIST [cmake --install options]: installs and keeps its list of files in LIST
    local list=$1
    shift
    cmake --install "$build" --component "$component" "$@" >/dev/null
    mv "$build/install_manifest_$component.txt" "$list"
}

# The files under a folder, sorted, as absolute paths.
files_under() { [ -d "$1" ] && find "$1" ! -type d | sort; }

# The list an install wrote names every file it put in place and no other.
list_names_every_file() {  # list_names_every_file LIST FOLDER [DESTDIR]
    local listed
    listed=$(sed "s|^|${3:-}|" "$1" | sort)
    if [ "$listed" = "$(files_under "$2")" ]; then
        echo "ok: the list of files names each of the $(grep -c "" "$1") files under $2"
    else
        problem "the list of files and the files under $2 differ: $(diff <(echo "$listed") <(files_under "$2"))"
    fi
}

echo "== install into a prefix"
install_to "$scratch/prefix-files.txt" --prefix "$scratch/prefix"
check_tree "$scratch/prefix"
list_names_every_file "$scratch/prefix-files.txt" "$scratch/prefix"

echo "== install with DESTDIR, prefix /usr"
DESTDIR=$scratch/stage install_to "$scratch/stage-files.txt" --prefix /usr
check_tree "$scratch/stage/usr"
# The list names the files without the DESTDIR, where they will be.
list_names_every_file "$scratch/stage-files.txt" "$scratch/stage" "$scratch/stage"
# Nothing may land outside DESTDIR/usr.
outside=$(cd "$scratch/stage" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || problem "installed outside the prefix: $outside"
# The installed tree as a software centre reads it: the description with
# the desktop entry it launches.
if command -v appstreamcli >/dev/null; then
    if ! out=$(appstreamcli validate-tree --no-net "$scratch/stage" 2>&1) || grep -qE '^ *[EWI]:' <<<"$out"; then
        problem "appstreamcli validate-tree: $out"
    else
        echo "ok: appstreamcli validate-tree"
    fi
fi

echo "== uninstall, as the README says"
staged_before=$(files_under "$scratch/stage")
xargs -d '\n' rm -- <"$scratch/prefix-files.txt"
left=$(files_under "$scratch/prefix")
[ -z "$left" ] || problem "files left in the prefix after its uninstall: $left"
[ "$(files_under "$scratch/stage")" = "$staged_before" ] || problem "the prefix's uninstall touched the staged install"
sed "s|^|$scratch/stage|" "$scratch/stage-files.txt" | xargs -d '\n' rm --
left=$(files_under "$scratch/stage")
[ -z "$left" ] || problem "files left in DESTDIR after its uninstall: $left"
[ $fail -ne 0 ] || echo "ok: each uninstall removed its own install's files and no other"

[ "$(reader_list)" = "$reader_list_before" ] || problem "$build/install_manifest.txt changed"
exit $fail
