#!/usr/bin/env bash
# Runs one command on a private Xvfb server of its own, so window tests can
# run side by side without seeing each other's windows; with --wm, under a
# real window manager that frames and places windows as a user's desktop
# does.
# Usage: with-xvfb.sh [-s WxHxD] [--wm openbox|icewm|fluxbox|xfwm4|metacity|mutter|i3] command args...
set -euo pipefail
screen=1024x768x24
wm=
while true; do
    case "${1:-}" in
    -s) screen=$2; shift 2 ;;
    --wm) wm=$2; shift 2 ;;
    *) break ;;
    esac
done

# The window managers and how each starts on a display of its own. Those
# of the big desktops want a session bus, which they get to themselves.
case "$wm" in
"") ;;
openbox) wm_command=(openbox --sm-disable) ;;
icewm) wm_command=(icewm) ;;
fluxbox) wm_command=(fluxbox) ;;
xfwm4) wm_command=(dbus-run-session -- xfwm4 --compositor=off) ;;
metacity) wm_command=(dbus-run-session -- metacity --replace) ;;
mutter) wm_command=(dbus-run-session -- mutter --x11 --replace) ;;
i3) wm_command=(i3) ;;
*) echo "with-xvfb.sh: unknown window manager $wm" >&2; exit 1 ;;
esac

scratch=$(mktemp -d)
wm_pid=
cleanup() {
    # The window manager runs in a process group of its own, with its
    # session bus if it has one. Killed outright: fluxbox, asked to end
    # while it starts, can lock up in its own signal handler and never
    # end. Its home goes once all of the group has ended: until then
    # mutter may still be writing its shader cache there.
    if [ -n "$wm_pid" ]; then
        kill -KILL -- "-$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        while kill -0 -- "-$wm_pid" 2>/dev/null; do sleep 0.05; done
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkfifo "$scratch/display"
# Without key repeat: a key a test taps (xdotool key) goes down and up in
# two requests, and on a busy machine the second can come later than the
# server's repeat delay, which would type the key again. Without a reset
# when the last client leaves: a window manager connecting while the
# readiness check below comes and goes would be cut off by the reset.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -r -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
read -r number <"$scratch/display" || { cat "$scratch/xvfb.log" >&2; exit 1; }

export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Ready once it has announced itself on the root window and has taken on
# a window mapped after that. Some announce themselves before they take
# over the root window: xfwm4 then finds a window that came meanwhile
# already mapped, frames it as one of the session's, and does not give it
# the keyboard. Each wait ends at what it waits for; the deadline only
# says when to give up on a window manager that hangs, and is long enough
# for one that starts slowly on a machine busy to the last core.
wm_ready() {
    local deadline=$((SECONDS + 60))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$wm_pid" 2>/dev/null || { echo "$wm ended as it started" >&2; return 1; }
        [ "$SECONDS" -lt "$deadline" ] || { echo "$wm never announced itself" >&2; return 1; }
        sleep 0.05
    done
    xmessage -title with-xvfb-probe probe >/dev/null 2>&1 &
    local probe=$! managed=1 id asked=
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$wm_pid" 2>/dev/null || { echo "$wm ended after it announced itself" >&2; break; }
        id=$(xdotool search --name '^with-xvfb-probe$' 2>/dev/null | head -n 1)
        if [ -n "$id" ] && xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state'; then
            managed=0
            break
        fi
        # openbox, now and then, drops a map request that comes while it
        # starts: the probe stays unmapped and openbox idle, and it takes
        # on the same window mapped again, and any window after. A probe
        # still unmapped a while after it showed up is mapped again.
        if [ -n "$id" ] && [ -z "$asked" ]; then
            asked=$SECONDS
        elif [ -n "$asked" ] && [ $((SECONDS - asked)) -ge 2 ] \
            && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsUnMapped'; then
            xdotool windowmap "$id" 2>/dev/null || true
            asked=$SECONDS
        fi
        sleep 0.05
    done
    if [ "$managed" != 0 ] && kill -0 "$wm_pid" 2>/dev/null; then
        # Still running: what it and the probe are doing, for whoever
        # reads the failure.
        echo "$wm took on no window${id:+ (the probe, $id, stayed unmanaged, $(xwininfo -id "$id" 2>/dev/null | grep -o 'Map State: .*'));}" \
            "it is $(grep '^State:' "/proc/$wm_pid/status" 2>/dev/null | cut -f2), waiting in" \
            "$(cat "/proc/$wm_pid/wchan" 2>/dev/null)" >&2
    fi
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return "$managed"
}

if [ -n "$wm" ]; then
    # A home of its own: fluxbox and icewm write their settings there on
    # their first start, and nothing of the user's desktop leaks in.
    mkdir "$scratch/home"
    # fluxbox leaves the root window alone; left to its style it calls a
    # wallpaper setter that fails here and says so in a window of its own,
    # which takes the keyboard.
    mkdir "$scratch/home/.fluxbox"
    echo 'background: none' >"$scratch/home/.fluxbox/overlay"
    # i3 without a config of the user's own starts a first-run wizard,
    # which takes the first key pressed: it gets its default one.
    if [ "$wm" = i3 ]; then
        mkdir -p "$scratch/home/.config/i3"
        cp /etc/i3/config "$scratch/home/.config/i3/config"
    fi
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache" \
        setsid "${wm_command[@]}" >"$scratch/wm.log" 2>&1 &
    wm_pid=$!
    wm_ready || { echo "$wm did not start:" >&2; cat "$scratch/wm.log" >&2; exit 1; }
fi
"$@"
