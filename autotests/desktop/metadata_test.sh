#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo as they stand in the source
# tree: both validators pass, and the two name the same application.
# Usage: metadata_test.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
source "$(dirname "$0")/checks.sh"

entry=$1
metainfo=$2
validate_desktop_entry "$entry"
validate_metainfo "$metainfo"

app_id=$(basename "$entry" .desktop)
[ "$(basename "$metainfo" .metainfo.xml)" = "$app_id" ] || fail "the metainfo is not named after $app_id"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
[ "$(entry_value "$entry" Icon)" = "$app_id" ] || fail "the entry's icon is not named $app_id"
grep -qx 'Categories=.*Education;.*' "$entry" || fail "the entry is not in Education"
for key in Name Comment; do
    [ -n "$(entry_value "$entry" "$key")" ] || fail "the entry has no English $key"
    [ -n "$(entry_value "$entry" "$key\\[ru\\]")" ] || fail "the entry has no Russian $key"
done
echo "desktop entry and metainfo pass both validators"
