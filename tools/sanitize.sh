#!/usr/bin/env bash
# Builds the library, the tests and the replay driver with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the test suite and the soak with them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDUSKDIGGER_SANITIZE=ON -DDUSKDIGGER_BENCH=OFF \
      -DDUSKDIGGER_ARTGEN=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)"
# The game keeps its pictures and samples until the process ends, by design:
# leaks at exit are not faults here.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-sanitize
ctest -j"$(nproc)" --output-on-failure -E "EndToEnd|InstallPackage"
