#!/usr/bin/env bash
# CI. Installs what is missing and checks that no include points upward; then
# builds everything (benchmarks and tools too) with clang and runs every test
# under AddressSanitizer with leak detection and UndefinedBehaviorSanitizer
# (float-to-int conversions included); builds the threaded parts (transport,
# engine, device model, firmware) with GCC and runs their tests once more
# under ThreadSanitizer; and fuzzes each parser for 30 seconds of a core
# (scripts/fuzz.sh), while the hidraw tests run in a qemu guest on a real
# kernel (tests/vm, label vm) beside the fuzzers, whose work no timing depends
# on; their log follows. There is no plain build: the sanitizer builds cover
# it, with both compilers. They stop at -O1 (the test programs at -O0) and
# keep line tables only, which is all a report needs. The big build is
# clang's because it loads Qt's precompiled headers lazily, where GCC reads
# all of them for each test program: it takes a third less time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
bash scripts/check-layers.sh

sanitizer_flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")

CC=clang CXX=clang++ bash scripts/configure.sh build-sanitize -DZK905_SANITIZE=ON "${sanitizer_flags[@]}"
cmake --build build-sanitize -j "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE '^vm$'

threaded='device/transport|device/protocol|device/model|firmware'
bash scripts/configure.sh build-tsan -DZK905_THREAD_SANITIZE=ON -DZK905_BENCHMARKS=OFF "${sanitizer_flags[@]}"
cmake --build build-tsan -j "$(nproc)" --target tests_device_transport tests_device_protocol tests_device_model tests_firmware
ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -L "^(${threaded})\$"

ctest --test-dir build-sanitize --output-on-failure -L '^vm$' >build-sanitize/vm.log 2>&1 &
vm=$!
fuzzed=0
bash scripts/fuzz.sh 30 || fuzzed=$?
guest=0
wait "$vm" || guest=$?
cat build-sanitize/vm.log
[ "$fuzzed" = 0 ] && [ "$guest" = 0 ]
