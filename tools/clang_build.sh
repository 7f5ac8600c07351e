#!/usr/bin/env bash
# Builds everything (the game, the tests, the tools, the benchmarks and the art
# generator) with clang too, any warning an error, and runs the suite but its
# window tests with that build: code that both compilers take, without a
# warning from either, and that acts the same built by each.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh clang
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS=-Werror -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build build-clang -j"$(nproc)"
cd build-clang
ctest -j"$(nproc)" --output-on-failure -E "EndToEnd|InstallPackage"
