# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install and package tests after shellsuite.sh, whose fail() and $scratch it
# uses, and searchpaths.sh.

# The programs' AppStream components, which name their desktop entries, icons and metainfo.
component_ids="org.quenchwick.quenchwick org.quenchwick.quenchwick_editor"

# install_into_scratch <cmake> <build folder>
# `cmake --install` of the build, with its own prefix, under $scratch/root, which it sets as
# `root` and the prefix as `prefix`; a failed install shows its log and ends the suite.
install_into_scratch() {
    root="$scratch/root"
    DESTDIR="$root" "$1" --install "$2" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; exit 1; }
    prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$2/CMakeCache.txt")
}

# check_installed_tree <root> <prefix> <launcher dir> <programs dir> <shipped dir> <source> <version>
# The tree under <root>, installed for <prefix>, holds the launcher, both programs, the level
# checker and the seeding in the layout given (folders relative to the prefix), the shipped files, the
# desktop entries, icons, full metainfo, manual page, copyright and changelog, each carrying
# <version> where it names one; and its launcher starts each program in the player's seeded
# data folder as the desktop entries' commands, and "quenchwick check" in the caller's own
# folder. The programs are left replaced by stand-ins.
check_installed_tree() {
    tree="$1$2" launcher_dir=$3 programs_dir=$4 shipped_dir=$5 source=$6 version=$7
    for file in "$launcher_dir/quenchwick" "$programs_dir/Quenchwick" "$programs_dir/QuenchwickEditor" \
        "$programs_dir/QuenchwickCheck" "$programs_dir/QuenchwickThumbnailer" "$programs_dir/seed-data-folder"; do
        [ -f "$tree/$file" ] && [ -x "$tree/$file" ] || fail "$file is missing or cannot be run"
    done
    # Every library they link is the system's: no search path of their own, so none relative.
    check_no_search_path "$tree/$programs_dir/Quenchwick" "$tree/$programs_dir/QuenchwickEditor" \
        "$tree/$programs_dir/QuenchwickCheck" "$tree/$programs_dir/QuenchwickThumbnailer"
    cmp -s "$source/scripts/shipped-checksums" "$tree/$programs_dir/shipped-checksums" ||
        fail "the shipped versions' checksums are not beside seed-data-folder"
    for shipped in "$source"/data/*; do
        name=$(basename "$shipped")
        installed="$tree/$shipped_dir/$name"
        # A link points to a file of the system the tree is made for: this one.
        if [ -L "$installed" ]; then
            target=$(readlink "$installed")
            case "$target" in
                /*) installed=$target ;;
                *) installed=$(realpath --canonicalize-missing "$2/$shipped_dir/$target") ;;
            esac
        fi
        cmp -s "$shipped" "$installed" || fail "$shipped_dir/$name is not the shipped $name"
    done

    for id in $component_ids; do
        desktop="$tree/share/applications/$id.desktop"
        grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not name its icon"
        [ -s "$tree/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon $id.svg is missing"
        # What software centres show besides what the validator asks for.
        for element in "<release version=\"$version\"" '<url type="homepage">https://' '<keyword>' \
            "<launchable type=\"desktop-id\">$id.desktop</launchable>" '<screenshot type="default">' \
            '<content_rating type="oars-1.1"'; do
            grep -qF "$element" "$tree/share/metainfo/$id.metainfo.xml" || fail "$id.metainfo.xml lacks $element"
        done
    done
    grep -qF '<binary>quenchwick</binary>' "$tree/share/metainfo/org.quenchwick.quenchwick.metainfo.xml" ||
        fail "the game's metainfo does not provide the launcher"
    grep -q '^Categories=Game;LogicGame;$' "$tree/share/applications/org.quenchwick.quenchwick.desktop" ||
        fail "the game's desktop entry is not in Game;LogicGame;"

    # Level files are documents of their own type, which both programs take, with an icon
    # of their own and a thumbnailer that the tree holds, named by where it is installed.
    leveltype=application/x-quenchwick-level
    grep -qF "<mime-type type=\"$leveltype\">" "$tree/share/mime/packages/quenchwick.xml" ||
        fail "share/mime/packages/quenchwick.xml does not define $leveltype"
    [ -s "$tree/share/icons/hicolor/scalable/mimetypes/application-x-quenchwick-level.svg" ] ||
        fail "the level files' icon is missing"
    for id in $component_ids; do
        grep -qx "MimeType=$leveltype;" "$tree/share/applications/$id.desktop" || fail "$id.desktop does not take $leveltype"
        grep -q '^Exec=.* %f$' "$tree/share/applications/$id.desktop" || fail "$id.desktop takes no file"
        grep -qF "<mediatype>$leveltype</mediatype>" "$tree/share/metainfo/$id.metainfo.xml" ||
            fail "$id.metainfo.xml does not provide $leveltype"
    done
    thumbnailer="$tree/share/thumbnailers/quenchwick.thumbnailer"
    grep -qx "Exec=$2/$programs_dir/QuenchwickThumbnailer %i %o %s" "$thumbnailer" ||
        fail "quenchwick.thumbnailer does not run $2/$programs_dir/QuenchwickThumbnailer"
    grep -qx "MimeType=$leveltype;" "$thumbnailer" || fail "quenchwick.thumbnailer does not draw $leveltype"
    picture="$scratch/thumbnail$launcher_dir.png"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/$programs_dir/QuenchwickThumbnailer" \
        "$source/data/level1.lev" "$picture" 64 || fail "the installed thumbnailer drew no level1.lev"
    [ "$(head -c 8 "$picture" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        fail "the installed thumbnailer wrote no PNG"

    page=$(gzip -dc "$tree/share/man/man6/quenchwick.6.gz") || fail "the manual page quenchwick(6) is missing"
    printf '%s\n' "$page" | grep -q "^\.TH QUENCHWICK 6 .*\"Quenchwick $version\"" ||
        fail "the manual page does not carry version $version"
    printf '%s\n' "$page" | grep -qF "$2/$shipped_dir" || fail "the manual page does not name $2/$shipped_dir"
    head -n 1 "$tree/share/doc/quenchwick/copyright" | grep -q '^Format: .*copyright-format/1.0/$' ||
        fail "the copyright file is not in the machine-readable format"
    gzip -dc "$tree/share/doc/quenchwick/changelog.gz" | head -n 1 | grep -q "^quenchwick ($version) " ||
        fail "the changelog's newest entry is not $version"

    # "quenchwick check" reads the files where it is called, and seeds no data folder.
    pack="$scratch/pack$launcher_dir"
    mkdir -p "$pack"
    cp "$source/data/level1.lev" "$pack/"
    checked=$(cd "$pack" && env -u XDG_DATA_HOME HOME="$scratch/checker-home" "$tree/$launcher_dir/quenchwick" check level1.lev) ||
        fail "quenchwick check failed on a level that can be won"
    [ "$checked" = "level1.lev: Can be won in 2 presses" ] || fail "quenchwick check printed: $checked"
    [ ! -e "$scratch/checker-home" ] || fail "quenchwick check seeded a data folder"

    # "--help" and "--version" answer on the standard output and succeed; an unknown option
    # fails; an answer that cannot be written fails too.
    launcher="$tree/$launcher_dir/quenchwick"
    helped=$("$launcher" --help) || fail "quenchwick --help failed"
    case "$helped" in "usage: quenchwick [editor] [[--] FILE.lev] | check [--] FILE... | --help | --version"*) ;;
        *) fail "quenchwick --help printed: $helped" ;; esac
    versioned=$("$launcher" --version) || fail "quenchwick --version failed"
    [ "$versioned" = "quenchwick $version" ] || fail "quenchwick --version printed: $versioned"
    status=0; "$launcher" --bogus 2>/dev/null || status=$?
    [ "$status" = 2 ] || fail "quenchwick --bogus ended with status $status"
    status=0; "$launcher" --help >/dev/full 2>/dev/null || status=$?
    [ "$status" != 0 ] || fail "quenchwick --help to a full disk succeeded"
    checkversion=$("$launcher" check --version) || fail "quenchwick check --version failed"
    [ "$checkversion" = "quenchwick check $version" ] || fail "quenchwick check --version printed: $checkversion"

    # The programs themselves need a display; stand-ins report where they were started, and
    # with what.
    for program in Quenchwick QuenchwickEditor; do
        printf '#!/bin/sh\necho %s "$(pwd)" "$@"\n' "$program" >"$tree/$programs_dir/$program"
    done
    home="$scratch/home$launcher_dir"
    for entry in org.quenchwick.quenchwick:Quenchwick org.quenchwick.quenchwick_editor:QuenchwickEditor; do
        id=${entry%%:*} program=${entry#*:}
        command=$(sed -n 's/^Exec=//p' "$tree/share/applications/$id.desktop")
        # The entry names the launcher, which is looked up in the tree's own launcher folder;
        # with no file, its %f stands for nothing.
        started=$(cd / && env -u XDG_DATA_HOME HOME="$home" PATH="$tree/$launcher_dir:$PATH" sh -c "${command% %f}")
        [ "$started" = "$program $home/.local/share/quenchwick" ] || fail "$id.desktop's \"$command\" started: $started"
    done
    cmp -s "$source/data/level1.lev" "$home/.local/share/quenchwick/level1.lev" || fail "the launcher did not seed level1.lev"

    # A level file given, by hand or as a desktop entry's %f, reaches the program in the data
    # folder as the caller named it, made absolute: so a file outside the folder plays where
    # it lies, and a file whose name begins with "-" follows "--". Whether it can be read is
    # the program's to say, so a missing file passes too.
    gifts="$scratch/gifts$launcher_dir"
    mkdir -p "$gifts/sub"
    # launched <program> <file it is given> <argument>...
    launched() {
        expected="$1 $home/.local/share/quenchwick $2"
        shift 2
        started=$(cd "$gifts" && env -u XDG_DATA_HOME HOME="$home" PATH="$tree/$launcher_dir:$PATH" "$@") ||
            fail "$* failed"
        [ "$started" = "$expected" ] || fail "$* started: $started"
    }
    launched Quenchwick "$gifts/sub/gift.lev" "$launcher" sub/gift.lev
    launched QuenchwickEditor "$gifts/sub/gift.lev" "$launcher" editor sub/gift.lev
    launched Quenchwick "$gifts/a b.lev" "$launcher" game "$gifts/a b.lev"
    launched Quenchwick "$gifts/-x.lev" "$launcher" -- -x.lev
    launched QuenchwickEditor "$gifts/missing.lev" "$launcher" editor -- missing.lev
    for entry in org.quenchwick.quenchwick:Quenchwick org.quenchwick.quenchwick_editor:QuenchwickEditor; do
        id=${entry%%:*} program=${entry#*:}
        command=$(sed -n 's/^Exec=//p' "$tree/share/applications/$id.desktop")
        launched "$program" "$gifts/a b.lev" sh -c "${command% %f} \"\$1\"" sh "$gifts/a b.lev"
    done
    for wrong in "-x.lev" "one.lev two.lev" "editor -x.lev"; do
        # shellcheck disable=SC2086 # the words of a wrong command line
        status=0; (cd "$gifts" && env -u XDG_DATA_HOME HOME="$home" "$launcher" $wrong >/dev/null 2>&1) || status=$?
        [ "$status" = 2 ] || fail "quenchwick $wrong ended with status $status"
    done
}
