#!/usr/bin/env bash
# Builds Dusk Digger in Release and starts it from a folder holding its data.
set -euo pipefail
cd "$(dirname "$0")"
tools/packages.sh build-essential cmake pkg-config liballegro4-dev liblogg4-dev libvorbis-dev libasound2-dev libxext-dev libxrender-dev libxrandr-dev
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DDUSKDIGGER_TESTS=OFF -DDUSKDIGGER_BENCH=OFF \
      -DDUSKDIGGER_ARTGEN=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target duskdigger
mkdir -p build-release/run
cp build-release/duskdigger build-release/run/
cp data/* build-release/run/ 2>/dev/null || true
cd build-release/run
exec ./duskdigger
