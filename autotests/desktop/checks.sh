# Shared by the desktop tests: failing with a message, a scratch folder,
# and the two validators, which must report neither errors nor warnings.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A scratch folder removed when the test ends.
make_scratch() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
}

# desktop-file-validate prints errors, warnings and hints; hints are advice.
validate_desktop_entry() {
    local report
    if ! report=$(desktop-file-validate "$1" 2>&1); then
        fail "desktop-file-validate rejects $1:"$'\n'"$report"
    fi
    if grep -E ': (error|warning): ' <<<"$report"; then
        fail "desktop-file-validate warns about $1"
    fi
}

# appstreamcli fails on errors and warnings and passes infos and pedantic
# notes (the reserved example TLD of the id is an info).
validate_metainfo() {
    local report
    if ! report=$(appstreamcli validate --no-net "$1" 2>&1); then
        fail "appstreamcli rejects $1:"$'\n'"$report"
    fi
    if grep -E '^[EW]: ' <<<"$report"; then
        fail "appstreamcli warns about $1"
    fi
}

# The value of KEY in a desktop entry (the first line that sets it).
entry_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# Width and height of a PNG, from its header.
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$1 is not a PNG"
    od -An -tu4 --endian=big -j16 -N8 "$1" | awk '{ print $1 "x" $2 }'
}

# Compares two sorted lists, showing the difference.
same_list() {
    local what=$1 expected=$2 actual=$3
    if [ "$expected" != "$actual" ]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "$what differs from the expected list (< expected, > actual)"
    fi
}
