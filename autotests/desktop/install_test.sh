#!/usr/bin/env bash
# A system-wide install into a scratch prefix: exactly the executable, the
# desktop entry, the metainfo and the five hicolor icons, laid out under
# the GNU install folders, consistent with one another, and none of the
# portable folder's files.
# Usage: install_test.sh BUILD_DIR PROGRAM BINDIR DATADIR
set -euo pipefail
source "$(dirname "$0")/checks.sh"

build=$1
program=$2
bindir=$3
datadir=$4
app_id=example.velarin.Velarin
sizes=(32 48 64 128 256)

[ -x "$program" ] || fail "build Velarin first: $program is missing"
make_scratch
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }

expected=$(
    echo "$bindir/Velarin"
    echo "$datadir/applications/$app_id.desktop"
    echo "$datadir/metainfo/$app_id.metainfo.xml"
    for size in "${sizes[@]}"; do echo "$datadir/icons/hicolor/${size}x$size/apps/$app_id.png"; done
)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||')
same_list "the installed file list" "$(sort <<<"$expected")" "$(sort <<<"$actual")"

executable="$prefix/$bindir/Velarin"
[ -x "$executable" ] || fail "the installed Velarin is not executable"
[ "$(head -c 4 "$executable" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "the installed Velarin is not a program"

entry="$prefix/$datadir/applications/$app_id.desktop"
validate_desktop_entry "$entry"
# The tree as a software centre reads it: the metainfo and the desktop
# entry it launches.
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli rejects the installed tree:"$'\n'"$report"
if grep -E '^ *[EW]: ' <<<"$report"; then fail "appstreamcli warns about the installed tree"; fi
[ "$(entry_value "$entry" Exec)" = Velarin ] || fail "the entry does not start the installed program by name"
[ "$(entry_value "$entry" Icon)" = "$app_id" ] || fail "the entry's icon is not the installed $app_id.png"

# Each icon is the picture drawn for its folder's size.
for size in "${sizes[@]}"; do
    icon="$prefix/$datadir/icons/hicolor/${size}x$size/apps/$app_id.png"
    [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is $(png_size "$icon"), not ${size}x$size"
done

echo "system install lays out $(wc -l <<<"$actual") files under $prefix"
