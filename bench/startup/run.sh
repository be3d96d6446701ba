#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first shown window, and resident memory
# after start-up, of dovapack and of a Qt Widgets program that only shows an empty
# window, both started the same way under one Xvfb, alternately. Prints the medians
# and their ratios.
# Usage: bench/startup/run.sh [BIN_DIR [GAMES_DIR [RUNS]]]
#   BIN_DIR   the build's bin folder (default: build/bin)
#   GAMES_DIR the working directory of both programs (default: games)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="$(realpath "${1:-$root/build/bin}")"
games="$(realpath "${2:-$root/games}")"
runs="${3:-15}"
settle_ms=300

for program in dovapack startup_empty_window startup_first_window; do
    [ -x "$bin/$program" ] || { echo "missing $bin/$program (build the bench targets)"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }

. "$(dirname "$0")/xvfb.sh"

measure() {
    (cd "$games" && "$bin/startup_first_window" "$settle_ms" "$bin/$1") >>"$work/$1" 2>/dev/null
}
# One warm-up run each, so both start from a warm file cache.
measure dovapack >/dev/null
measure startup_empty_window >/dev/null
: >"$work/dovapack"
: >"$work/startup_empty_window"
for _ in $(seq "$runs"); do
    measure dovapack
    measure startup_empty_window
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ms_player="$(cut -d' ' -f1 "$work/dovapack" | median)"
ms_empty="$(cut -d' ' -f1 "$work/startup_empty_window" | median)"
kib_player="$(cut -d' ' -f2 "$work/dovapack" | median)"
kib_empty="$(cut -d' ' -f2 "$work/startup_empty_window" | median)"

echo "runs: $runs each, medians; resident memory ${settle_ms} ms after the first window"
awk -v a="$ms_player" -v b="$ms_empty" -v c="$kib_player" -v d="$kib_empty" 'BEGIN {
    printf "dovapack:      first window %7.1f ms   resident %6.1f MiB\n", a, c / 1024
    printf "empty window:  first window %7.1f ms   resident %6.1f MiB\n", b, d / 1024
    printf "ratio:         time %.2f   memory %.2f\n", a / b, c / d
}'
