#!/usr/bin/env bash
# Builds in Release and runs the benchmarks and the start-up figures on the real data files.
set -euo pipefail
cd "$(dirname "$0")"
tools/packages.sh build-essential cmake pkg-config liballegro4-dev liblogg4-dev libvorbis-dev libasound2-dev libxext-dev libxrender-dev libxrandr-dev libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDUSKDIGGER_TESTS=OFF -DDUSKDIGGER_ARTGEN=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target duskdigger_bench duskdigger-startup duskdigger duskdigger-read-framerate \
    duskdigger-title-time duskdigger-listen
cd data
../build-bench/bench/duskdigger-startup
../build-bench/bench/duskdigger_bench "$@"
../bench/window_cpu.sh ../build-bench/duskdigger ../build-bench/bench/duskdigger-read-framerate . \
    ../build-bench/bench/duskdigger-title-time ../build-bench/tools/duskdigger-listen
../bench/hostile_recordings.sh ../build-bench/duskdigger .
