# Shared by scripts/play and scripts/test: installs missing Debian packages, then configures and
# builds a preset incrementally (every target, or only the targets named after the preset).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ensure_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$ROOT/scripts/packages.txt"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ "$(id -u)" -ne 0 ]] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
    local preset="$1"
    shift
    cd "$ROOT"
    if [[ ! -f "build/$preset/build.ninja" ]]; then
        cmake --preset "$preset"
    fi
    local targets=()
    [[ $# -gt 0 ]] && targets=(--target "$@")
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}

# Starts the stand-in server in the background on a free port of 127.0.0.1 and sets STANDIN_PORT;
# the server is stopped when the calling script exits.
start_standin_server() {
    local program="$1"
    local out
    out="$(mktemp)"
    "$program" --port 0 >"$out" &
    STANDIN_PID=$!
    trap 'kill "$STANDIN_PID" 2>/dev/null || true; wait "$STANDIN_PID" 2>/dev/null || true; rm -f "'"$out"'"' EXIT
    STANDIN_PORT=""
    for _ in $(seq 1 100); do
        STANDIN_PORT="$(head -n 1 "$out" 2>/dev/null || true)"
        [[ -n "$STANDIN_PORT" ]] && break
        if ! kill -0 "$STANDIN_PID" 2>/dev/null; then
            echo "The stand-in server did not start" >&2
            return 1
        fi
        sleep 0.05
    done
    if [[ -z "$STANDIN_PORT" ]]; then
        echo "The stand-in server gave no port" >&2
        return 1
    fi
}
