#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_catalogues.sh LUPDATE LOCALISE CATALOGUE-FOLDER SOURCE-FOLDER...
# Updates a copy of each catalogue from the sources as update_translations would, and fails
# naming every text that has no finished translation (a new English text) or that the
# sources no longer hold (a changed or removed one).
set -eu
lupdate=$1
localise=$2
catalogues=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/translations"
cp "$catalogues"/quenchwick_*.ts "$scratch/translations/"
sh "$catalogues/update-catalogues" --keep-vanished "$lupdate" "$localise" "$scratch/translations" "$@" >/dev/null 2>&1 \
    || { echo "lupdate failed"; exit 1; }
status=0
for catalogue in "$scratch"/translations/quenchwick_*.ts; do
    # lupdate writes each context's name, each message's source and its translation's
    # state on lines of their own.
    untranslated=$(sed -n -e 's|^ *<name>\(.*\)</name>$|context \1|p' \
        -e 's|^ *<source>\(.*\)</source>$|source \1|p' \
        -e 's|^ *<translation type="unfinished".*|state unfinished|p' \
        -e 's#^ *<translation type="\(vanished\|obsolete\)".*#state no longer in the sources#p' "$catalogue" |
        awk '$1 == "context" { sub(/^context /, ""); context = $0 }
             $1 == "source" { sub(/^source /, ""); source = $0 }
             $1 == "state" { sub(/^state /, ""); print context ": \"" source "\" (" $0 ")" }')
    if [ -n "$untranslated" ]; then
        echo "$(basename "$catalogue"): run cmake --build build --target update_translations and translate:"
        echo "$untranslated"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every catalogue holds every text of the sources, translated"
exit $status
