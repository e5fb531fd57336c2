#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_debpackage.sh <cpack> <build folder> <source folder> <version>
# The Debian package of the build passes Debian's own judges: lintian as Debian's packagers
# run it, appstreamcli on its metainfo and desktop-file-validate on its desktop entries,
# with no error or warning. Unpacked, it holds the game in the layout of Debian's games,
# leaves the MIME database, the desktop entries' cache and the icon cache to their triggers,
# carries the version of the build, names the Debian packages it needs, and its launcher
# starts each program in the player's seeded data folder.
set -eu
cpack=$1 build=$2 source=$3 version=$4
. "$(dirname "$0")/../support/shellsuite.sh"
. "$(dirname "$0")/../support/searchpaths.sh"
. "$(dirname "$0")/../support/installedtree.sh"

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    exit 1
fi
set -- "$scratch"/package/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: cpack made no single .deb: $*" >&2; exit 1; }
deb=$1
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# Every tag shown, experimental ones too, and any fails, as none is left to fix: so the
# programs' hardening and stripping are judged here too.
if ! lintian --display-info --display-experimental --pedantic --fail-on error,warning,info,pedantic,experimental "$deb" >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian rejects the package"
fi
for id in $component_ids; do
    # The metainfo names web addresses, which are not fetched: tests run without a network.
    # Any hint fails, pedantic ones too, as none is left to fix.
    if ! appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
        grep -q '^[EWIP]:' "$scratch/appstream.log"; then
        cat "$scratch/appstream.log" >&2
        fail "appstreamcli finds fault with $id.metainfo.xml"
    fi
    # desktop-file-validate prints its warnings and still succeeds.
    if ! desktop-file-validate "$root/usr/share/applications/$id.desktop" >"$scratch/desktop.log" 2>&1 ||
        [ -s "$scratch/desktop.log" ]; then
        cat "$scratch/desktop.log" >&2
        fail "desktop-file-validate finds fault with $id.desktop"
    fi
done
# Each language a catalogue is built in for: the desktop entries and the metainfo speak it,
# and its help stands beside help.hlp.
for catalogue in "$source"/translations/quenchwick_*.ts; do
    language=${catalogue##*/quenchwick_}
    language=${language%.ts}
    [ "$language" = en ] && continue
    for id in $component_ids; do
        grep -q "^Comment\[$language\]=" "$root/usr/share/applications/$id.desktop" ||
            fail "$id.desktop has no Comment in $language"
        grep -q "<summary xml:lang=\"$language\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
            fail "$id.metainfo.xml has no summary in $language"
    done
    [ -f "$root/usr/share/games/quenchwick/help_$language.hlp" ] || fail "the package holds no help_$language.hlp"
done

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-liberation2; do
    case ", $depends," in
        *", $needed "* | *", $needed,"*) ;;
        *) fail "Depends lacks $needed: $depends" ;;
    esac
done
# The window icons are PNG, which Qt reads by itself.
case ", $depends," in
    *", libqt6svg6"*) fail "Depends names Qt's SVG library, which the programs never load: $depends" ;;
esac

# Debian's own tools add no maintainer script for a MIME type, a desktop entry or an icon:
# shared-mime-info, desktop-file-utils and hicolor-icon-theme watch their folders with file
# triggers, which dpkg fires when a package puts files there, so the package only does so.
dpkg-deb -e "$deb" "$scratch/control"
for script in preinst postinst prerm postrm triggers; do
    [ ! -e "$scratch/control/$script" ] || fail "the package has a $script, which the file triggers make needless"
done
for watched in usr/share/mime/packages/quenchwick.xml usr/share/applications/org.quenchwick.quenchwick.desktop \
    usr/share/icons/hicolor/scalable/mimetypes/application-x-quenchwick-level.svg; do
    [ -f "$root/$watched" ] || fail "the package lacks $watched"
done

check_installed_tree "$root" /usr games lib/games/quenchwick share/games/quenchwick "$source" "$version"
for gnu in usr/bin usr/libexec usr/share/quenchwick; do
    [ ! -e "$root/$gnu" ] || fail "the package has the hand-made install's $gnu"
done

[ "$failures" -eq 0 ]
