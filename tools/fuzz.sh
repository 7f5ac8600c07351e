#!/usr/bin/env bash
# Builds the fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it in the data folder for the given number of seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/packages.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSKDIGGER_FUZZ=ON \
    -DDUSKDIGGER_TESTS=OFF -DDUSKDIGGER_BENCH=OFF -DDUSKDIGGER_ARTGEN=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target duskdigger-fuzz
mkdir -p build-fuzz/corpus
cd data
ASAN_OPTIONS=detect_leaks=0 ../build-fuzz/tools/duskdigger-fuzz -max_total_time="$seconds" -rss_limit_mb=4096 \
    -max_len=1024 -len_control=20 -print_final_stats=1 ../build-fuzz/corpus
