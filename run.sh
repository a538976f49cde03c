#!/usr/bin/env bash
# Builds the game (Release) with its question bank and picture pack, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target quizmonarch gamedata
cd build
exec ./quizmonarch
