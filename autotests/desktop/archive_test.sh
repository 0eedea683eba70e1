#!/usr/bin/env bash
# The portable archive: cpack makes Velarin-1.0-Linux.tar.gz holding one
# folder with the program, the README, its icon and the menu script; the
# script, run from the unpacked folder, adds a valid menu entry that starts
# that folder's program and removes it again.
# Usage: archive_test.sh BUILD_DIR PROGRAM README DESKTOP_ENTRY
set -euo pipefail
source "$(dirname "$0")/checks.sh"

build=$1
program=$2
readme=$3
source_entry=$4
app_id=$(basename "$source_entry" .desktop)
top=Velarin-1.0-Linux

[ -x "$program" ] || fail "build Velarin first: $program is missing"
make_scratch

cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
archive="$scratch/package/$top.tar.gz"
[ -f "$archive" ] || { ls -R "$scratch/package" >&2; fail "cpack made no $top.tar.gz"; }

expected=$(printf '%s\n' "$top/Velarin" "$top/README.md" "$top/velarin-menu.sh" "$top/velarin.png" | sort)
actual=$(tar -tzf "$archive" | grep -v '/$' | sort)
same_list "the archive's file list" "$expected" "$actual"
if tar -tzf "$archive" | grep -v "^$top/"; then fail "the archive has entries outside $top/"; fi

# Unpacked as a user would, into a folder whose name needs quoting and
# escaping in a desktop entry.
home="$scratch/home"
unpacked="$scratch/"'Мои "программы" $HOME `id` a\b'
mkdir -p "$home" "$unpacked"
# (tar -C would read the backslash as an escape.)
(cd "$unpacked" && tar -xzf "$archive")
folder="$unpacked/$top"
for program in Velarin velarin-menu.sh; do
    [ -x "$folder/$program" ] || fail "$program is not executable after unpacking"
done
cmp -s "$folder/README.md" "$readme" || fail "the archive's README is not the project's README"
[ "$(png_size "$folder/velarin.png")" = 256x256 ] || fail "the archive's icon is not the 256 px heart"
if ldd "$folder/Velarin" | grep -F 'not found'; then fail "the unpacked program misses libraries"; fi

menu() {
    env -u XDG_DATA_HOME HOME="$home" "$@"
}
entry="$home/.local/share/applications/$app_id.desktop"

# refused NAME FOLDER WORDS: installing from the archive unpacked into
# FOLDER ends with status 1 and a message that says WORDS, and no entry.
refused() {
    local status=0
    mkdir -p "$2"
    tar -xzf "$archive" -C "$2"
    menu "$2/$top/velarin-menu.sh" install 2>"$scratch/refusal" || status=$?
    [ "$status" -eq 1 ] || fail "$1: install ended with status $status, not 1"
    grep -qF "$3" "$scratch/refusal" || fail "$1: the refusal does not say \"$3\": $(cat "$scratch/refusal")"
    [ ! -e "$entry" ] || fail "$1: a refused install left an entry"
}
# Menus would hide an entry whose path holds a % sign; a desktop entry is
# UTF-8 text, which a folder named in Windows-1251 ("Тест", as an old
# archive unpacks) is not.
refused "a % sign" "$scratch/100%" "a % sign"
refused "a Windows-1251 name" "$scratch/"$'\xd2\xe5\xf1\xf2' "not UTF-8 text"

menu "$folder/velarin-menu.sh" install
[ -f "$entry" ] || fail "install made no $entry"
validate_desktop_entry "$entry"
# Inside the quotes " ` $ \ take a backslash; then every backslash is
# doubled, as in any value.
exec_path="$scratch/"'Мои \\"программы\\" \\$HOME \\`id\\` a\\\\b'"/$top/Velarin"
[ "$(entry_value "$entry" Exec)" = "\"$exec_path\"" ] ||
    fail "Exec does not start the unpacked program: $(entry_value "$entry" Exec)"
[ "$(entry_value "$entry" TryExec)" = "${folder//\\/\\\\}/Velarin" ] || fail "TryExec is not the unpacked program"
[ "$(entry_value "$entry" Icon)" = "${folder//\\/\\\\}/velarin.png" ] || fail "Icon is not the unpacked icon"
for key in 'Name' 'Name\[ru\]' 'Comment' 'Comment\[ru\]' 'Categories' 'Keywords\[ru\]'; do
    [ "$(entry_value "$entry" "$key")" = "$(entry_value "$source_entry" "$key")" ] ||
        fail "the menu entry's $key differs from the desktop entry's"
done

# What a menu runs: GLib's launcher starts the entry, and a stand-in for
# the program notes the path it was started under.
started="$scratch/started"
real_program="$scratch/Velarin.real"
mv "$folder/Velarin" "$real_program"
printf '#!/bin/sh\nprintf "%%s" "$0" >"%s"\n' "$started" >"$folder/Velarin"
chmod +x "$folder/Velarin"
menu gio launch "$entry" || fail "GLib cannot launch the menu entry"
for _ in $(seq 100); do [ -s "$started" ] && break; sleep 0.1; done
[ "$(cat "$started" 2>/dev/null)" = "$folder/Velarin" ] || fail "the menu entry did not start $folder/Velarin"
mv -f "$real_program" "$folder/Velarin"

# Installing again replaces the entry; a second copy's remove leaves it.
menu "$folder/velarin-menu.sh" install
[ "$(ls -A "$(dirname "$entry")")" = "$app_id.desktop" ] || fail "installing twice left other files behind"
other="$scratch/other"
mkdir -p "$other"
tar -xzf "$archive" -C "$other"
if menu "$other/$top/velarin-menu.sh" remove; then fail "another copy's remove succeeded"; fi
[ -f "$entry" ] || fail "another copy's remove deleted this folder's entry"

menu "$folder/velarin-menu.sh" remove
[ ! -e "$entry" ] || fail "remove left $entry"
menu "$folder/velarin-menu.sh" remove || fail "remove without an entry failed"

# XDG_DATA_HOME, when set, is the user's data folder.
HOME="$home" XDG_DATA_HOME="$scratch/data" "$folder/velarin-menu.sh" install
[ -f "$scratch/data/applications/$app_id.desktop" ] || fail "install ignored XDG_DATA_HOME"

if menu "$folder/velarin-menu.sh" frobnicate 2>/dev/null; then fail "an unknown command succeeded"; fi
echo "portable archive and its menu script work"
