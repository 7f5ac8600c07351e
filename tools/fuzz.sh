#!/usr/bin/env bash
# Builds every fuzz target of tools/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs them side by side in the data folder for
# the given number of seconds (default 60), each on its own corpus, seeded from
# tools/fuzz/seeds/NAME when that folder exists.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/packages.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSKDIGGER_FUZZ=ON \
    -DDUSKDIGGER_TESTS=OFF -DDUSKDIGGER_BENCH=OFF -DDUSKDIGGER_ARTGEN=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target duskdigger-fuzz-all
top=$(pwd)
pids=()
names=()
for source in tools/fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    seeds=()
    [ -d "tools/fuzz/seeds/$name" ] && seeds=("$top/tools/fuzz/seeds/$name")
    # The frames target plays whole games: short inputs keep each run quick.
    max_len=4096
    [ "$name" = frames ] && max_len=1024
    (cd data && ASAN_OPTIONS=detect_leaks=0 "$top/build-fuzz/tools/duskdigger-fuzz-$name" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -max_len="$max_len" -len_control=20 -print_final_stats=1 \
        "$top/$corpus" "${seeds[@]}" >"$top/build-fuzz/$name.log" 2>&1) &
    pids+=($!)
    names+=("$name")
done
failed=0
for k in "${!pids[@]}"; do
    if wait "${pids[$k]}"; then
        echo "fuzz ${names[$k]}: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/${names[$k]}.log" | grep -o '[0-9]*$') runs, no fault"
    else
        echo "fuzz ${names[$k]}: FAILED" >&2
        tail -n 60 "build-fuzz/${names[$k]}.log" >&2
        failed=1
    fi
done
exit "$failed"
