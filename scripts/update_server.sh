# Sourced by the scripts that run the client through its resource update. start_update_server CLIENT
# WORKDIR [ARGS...] starts cardupdate-local (from the client's build tree) on a free loopback port (or on
# update_port_wanted when that is set, for a persistent folder updated from that port before) over
# WORKDIR/update-set (with the server's ARGS, such as --fault), logging to WORKDIR/update-server.log, and writes the sample update set there with that
# port's addresses and the client's version; it sets update_pid, update_port and package (the set's package zip). stop_update_server
# ends the server, which then logs every request it answered. Returns 1 when the server does not come up or
# the set cannot be written, with the reason on stderr.
update_pid=""
update_port=""
package=""

start_update_server() {
    local build repo folder version
    build=$(cd "$(dirname "$1")/../.." && pwd)
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    folder="$2/update-set"
    mkdir -p "$folder"
    # Emptied first, as the game server's log is (scripts/local_server.sh): an earlier server's port must not be
    # read as this one's.
    : >"$2/update-server.log"
    "$build/tests/support/cardupdate-local" --root "$folder" --port "${update_port_wanted:-0}" "${@:3}" >"$2/update-server.log" 2>&1 &
    update_pid=$!
    update_port=""
    for _ in $(seq 1 200); do
        update_port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$2/update-server.log" | head -n 1)
        [ -n "$update_port" ] && break
        kill -0 "$update_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$update_port" ]; then
        echo "cardupdate-local did not start:" >&2
        cat "$2/update-server.log" >&2
        return 1
    fi
    # The package is the client's own: it carries the client's version, as an installed app's does.
    version=$("$1" --version | sed -n 's/^cardclient //p')
    "$build/tools/updatepack/updatepack" --sample "$repo/data/samples/update" "$folder" \
        --base-url "http://127.0.0.1:$update_port" --app-version "$version" >/dev/null || {
        echo "updatepack could not write the update set" >&2
        return 1
    }
    package="$folder/package.zip"
}

stop_update_server() {
    if [ -n "$update_pid" ] && kill -0 "$update_pid" 2>/dev/null; then
        kill "$update_pid" 2>/dev/null || true
        wait "$update_pid" 2>/dev/null || true
    fi
    update_pid=""
}
