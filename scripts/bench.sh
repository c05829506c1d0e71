#!/usr/bin/env bash
# Builds and runs the benchmarks and prints one line per figure, `name: value unit`, so that runs can
# be compared line by line. The game's benchmarks (Google Benchmark) come first, then the start to
# the title screen (eleven starts after one not counted) and the processor time of an idle game,
# each case measured for IDLE_SECONDS (the first argument, 20 unless given) under the X display in
# DISPLAY, or under a private Xvfb when there is none. The benchmarks' whole report is kept in
# build/default/bench-report.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds="${1:-20}"
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target inkmoor_bench inkmoor_probe >/dev/null
build=build/default

# Minimum, median and maximum of the numbers on standard input, as three figures.
spread() {
    local name="$1" unit="$2"
    sort -g | awk -v n="$name" -v u="$unit" '{ v[NR] = $1 }
        END { printf "%s: %.1f %s\n%s_min: %.1f %s\n%s_max: %.1f %s\n",
              n, v[int((NR + 1) / 2)], u, n, v[1], u, n, v[NR], u }'
}

"$build/inkmoor_bench" >"$build/bench-report.txt" 2>&1
grep -E '^[a-z][a-z0-9_.]*: [-0-9.]+ ' "$build/bench-report.txt"

xvfb_pid=""
wm_pid=""
runtime_dir=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir" || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    n=90
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    sleep 1
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        wm_pid=$!
        sleep 1
    fi
fi
export QT_QPA_PLATFORM=xcb
# Qt wants a private runtime folder; outside a desktop session there is none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime_dir=$(mktemp -d)
    chmod 700 "$runtime_dir"
    export XDG_RUNTIME_DIR="$runtime_dir"
fi

"$build/inkmoor_probe" title >/dev/null
starts=$(mktemp)
for _ in $(seq 11); do
    start=$(date +%s%N)
    "$build/inkmoor_probe" title | awk -v s="$start" '/^title_shown_ns:/ { printf "%.3f", ($2 - s) / 1e6 }
        /^main_to_title_ns:/ { printf " %.3f\n", $2 / 1e6 }' >>"$starts"
done
awk '{ print $1 }' "$starts" | spread start_to_title ms
awk '{ print $2 }' "$starts" | spread main_to_title ms
rm -f "$starts"

for case in still windows fastest; do
    "$build/inkmoor_probe" idle "$case" "$idle_seconds"
done
