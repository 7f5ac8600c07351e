#!/usr/bin/env bash
# Installs what the build and the tests need, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
tools/packages.sh build-essential cmake pkg-config liballegro4-dev liblogg4-dev libvorbis-dev libasound2-dev libxext-dev libxrender-dev libxrandr-dev libpng-dev googletest libgtest-dev \
    libbenchmark-dev xvfb xauth openbox xdotool imagemagick x11-utils alsa-utils sox libsox-fmt-all dpkg-dev desktop-file-utils lintian appstream devscripts mandoc faketime
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest -j"$(nproc)" --output-on-failure
