# Sourced by the test scripts: an X server (Xvfb) owned by one stage.
#
#   with_xserver COMMAND [ARGS...]   runs COMMAND (a program or a function) in a
#                                    subshell on a server of its own, then stops it
#   xserver_start / xserver_stop     the same around code that must run in this
#                                    shell; start exports DISPLAY and XAUTHORITY
#
# Shared or borrowed servers made GUI tests die by chance:
# - a server resets when its last client leaves and drops every client that is
#   connecting just then, which dies of SIGPIPE or fails to open the display;
#   with parallel test processes that moment comes often (-noreset);
# - xvfb-run -a looks for a free display number by lock files, so two started
#   side by side can take the same one; -displayfd has the server bind the
#   first free number itself, which is atomic, and print it once it accepts
#   connections;
# - its own cookie keeps out clients of any other server that find this one
#   by its number.

xserver_pid=""
xserver_dir=""

xserver_start() {
    xserver_dir="$(mktemp -d "${TMPDIR:-/tmp}/mv-xserver.XXXXXX")"
    local auth="$xserver_dir/auth" cookie number="" tries=0
    cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    touch "$auth"
    # The server accepts every cookie in its file, whatever display the entry
    # names; clients look for their display's own entry, added below.
    xauth -q -f "$auth" add :0 . "$cookie"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp -auth "$auth" \
        3>"$xserver_dir/display" >"$xserver_dir/log" 2>&1 &
    xserver_pid=$!
    until number="$(grep -x '[0-9][0-9]*' "$xserver_dir/display" 2>/dev/null)"; do
        tries=$((tries + 1))
        if ! kill -0 "$xserver_pid" 2>/dev/null || [ "$tries" -gt 600 ]; then
            echo "Xvfb did not start; its log:" >&2
            cat "$xserver_dir/log" >&2
            xserver_stop
            return 1
        fi
        sleep 0.05
    done
    xauth -q -f "$auth" add ":$number" . "$cookie"
    export DISPLAY=":$number" XAUTHORITY="$auth"
}

xserver_stop() {
    if [ -n "$xserver_pid" ]; then
        kill "$xserver_pid" 2>/dev/null || true
        wait "$xserver_pid" 2>/dev/null || true
        xserver_pid=""
    fi
    if [ -n "$xserver_dir" ]; then
        rm -rf "$xserver_dir"
        xserver_dir=""
    fi
}

with_xserver() {
    (
        trap xserver_stop EXIT
        xserver_start || exit 1
        "$@"
    )
}
