#!/usr/bin/env bash
# Fuzzes the save-file loader with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer; every
# file the loader takes is played for a game day, as the load command starts it.
#   scripts/fuzz-load.sh <seconds> [workers]
# Builds the game with clang in build/fuzz, starts from the committed seeds (saves the game wrote
# itself, from a new game to a game of ten years) and keeps the grown corpus in build/fuzz/corpus.
# Files as long as the longest seed are tried from the start, not only after the short ones. A
# finding is written to build/fuzz/findings; copy it to tests/fuzz/reproducers so that it stays a
# regression test.
set -euo pipefail
seconds=${1:?usage: scripts/fuzz-load.sh <seconds> [workers]}
workers=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DINKMOOR_FUZZ=ON >/dev/null
cmake --build "$build" --target load_fuzzer -j4

mkdir -p "$build/corpus" "$build/findings"
cp -n "$root"/tests/fuzz/corpus/* "$build/corpus/"
# Room for twice the longest seed, so that a late game's file can grow as well as shrink.
longest=$(stat -c %s "$root"/tests/fuzz/corpus/* | sort -n | tail -1)
max_len=$((2 * longest > 1200000 ? 2 * longest : 1200000))
cd "$build/findings"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$build/tests/fuzz/load_fuzzer" "$build/corpus" \
    -dict="$root/tests/fuzz/save_file.dict" \
    -max_total_time="$seconds" -jobs="$workers" -workers="$workers" \
    -max_len="$max_len" -len_control=0 -rss_limit_mb=4096 -timeout=60 \
    -artifact_prefix="$build/findings/"
