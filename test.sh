#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the test), then each fuzz
# target for a few seconds over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh

# BUILD_FOLDER [CMAKE_OPTION...]
build_and_test() {
  local build=$1
  shift
  cmake -S . -B "$build" -G Ninja "$@"
  cmake --build "$build"
  (cd "$build" && ctest --output-on-failure --no-tests=error -j "$(nproc)")
}

build_and_test "${VELMORA_BUILD_DIR:-build}"
build_and_test "${VELMORA_SANITIZE_BUILD_DIR:-build-asan}" -DVELMORA_SANITIZE=ON
# A fixed seed, so that a failure here can be repeated with the same command.
VELMORA_FUZZ_SEED=${VELMORA_FUZZ_SEED:-1} ./tools/fuzz.sh "${VELMORA_FUZZ_SECONDS:-5}"
