#!/usr/bin/env bash
# Remakes the README's pictures of the five pages (docs/*.png): installs what
# is missing, builds the screenshots tool and runs it under a virtual X
# server, so that the pictures show the real fonts. Run it again after any
# change of the look and commit the pictures it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh xvfb xauth
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target screenshots -j"$(nproc)"

# docs/ changes only when every picture was made.
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1400x1000x24" ./build/screenshots "$out"
mkdir -p docs
rm -f docs/*.png
cp "$out"/*.png docs/
ls -l docs/*.png
