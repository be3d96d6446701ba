#!/usr/bin/env bash
# Instruction counts of start-up, stable on a busy machine: callgrind runs
# startup_probe for dovapack and for the empty window under one Xvfb and prints the
# instructions the main thread executed until the window was shown (mapped) and until it
# was painted; work on other threads (the font warm-up) is off that path.
# Usage: bench/startup/count.sh [BIN_DIR [GAMES_DIR]]
#   BIN_DIR   the build's bin folder (default: build/bin)
#   GAMES_DIR the working directory of both programs (default: games)
# Set STARTUP_PROFILES to a folder to keep the callgrind profiles.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="$(realpath "${1:-$root/build/bin}")"
games="$(realpath "${2:-$root/games}")"

[ -x "$bin/startup_probe" ] || { echo "missing $bin/startup_probe (build the bench targets)"; exit 1; }
for tool in Xvfb valgrind; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done

. "$(dirname "$0")/xvfb.sh"

# The instructions of one dump: its "summary:" line.
instructions() {
    awk '/^summary:/ { print $2 }' "$1"
}
count() {
    local mode="$1"
    mkdir "$work/$mode"
    (cd "$games" && valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$mode/cg.%p" \
        "$bin/startup_probe" "$mode") >"$work/$mode/log" 2>&1
    # Forked helpers (a session bus launcher) write profiles of their own; the probe's
    # are the ones with the named dumps, and thread 1 is the main thread.
    local shown painted
    shown="$(grep -l '^desc: Trigger: Client Request: shown' "$work/$mode"/cg.*-01 | head -n1)"
    painted="$(grep -l '^desc: Trigger: Client Request: painted' "$work/$mode"/cg.*-01 | head -n1)"
    [ -n "$shown" ] && [ -n "$painted" ] || { echo "no profile for $mode"; cat "$work/$mode/log"; exit 1; }
    local to_shown to_painted
    to_shown="$(instructions "$shown")"
    to_painted=$((to_shown + $(instructions "$painted")))
    echo "$mode $to_shown $to_painted"
    if [ -n "${STARTUP_PROFILES:-}" ]; then
        mkdir -p "$STARTUP_PROFILES"
        cp "$shown" "$STARTUP_PROFILES/$mode.shown.callgrind"
        cp "$painted" "$STARTUP_PROFILES/$mode.painted.callgrind"
    fi
}
read -r _ player_shown player_painted <<<"$(count player)"
read -r _ empty_shown empty_painted <<<"$(count empty)"
awk -v a="$player_shown" -v b="$player_painted" -v c="$empty_shown" -v d="$empty_painted" 'BEGIN {
    printf "main thread       to shown (M)   to painted (M)\n"
    printf "dovapack:        %12.1f   %14.1f\n", a / 1e6, b / 1e6
    printf "empty window:    %12.1f   %14.1f\n", c / 1e6, d / 1e6
    printf "ratio:           %12.2f   %14.2f\n", a / c, b / d
}'
