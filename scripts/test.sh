#!/usr/bin/env bash
# CI. Installs what is missing and checks that no include points upward. Then
# builds, each treating a warning as an error (a user's build does not, so
# that a newer compiler's new warning never stops scripts/run.sh):
# - GCC, the default compiler, which scripts/run.sh uses: the program alone,
#   every source of it, by scripts/build.sh with the options scripts/run.sh
#   gives it (RelWithDebInfo), first, so a change that only GCC rejects or
#   warns about fails at once;
# - clang: everything (the program, the tests, benchmarks and tools), every
#   test run under AddressSanitizer with leak detection and
#   UndefinedBehaviorSanitizer (float-to-int conversions included);
# - clang: the threaded parts (transport, engine, device model, firmware) and
#   their tests, run once more under ThreadSanitizer;
# - clang: the fuzz targets, each parser fuzzed for 30 seconds of a core
#   (scripts/fuzz.sh), while the hidraw tests run in a qemu guest on a real
#   kernel (tests/vm, label vm) beside the fuzzers, whose work no timing
#   depends on; their log follows.
# So both compilers compile every source of the program, and the tests' own
# sources are compiled by clang. The sanitizer builds stop at -O1 (the test
# programs at -O0) and keep line tables only, which is all a report needs.
# They are clang's because it loads Qt's precompiled headers lazily, where GCC
# reads all of them for each test program: they take a third to a half less.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
bash scripts/check-layers.sh

werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# Ninja only keeps the cores busier than make; the compiler's options are the same.
CMAKE_GENERATOR=Ninja bash scripts/build.sh build-program zk905-tuning "$werror"

sanitizer_flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "$werror")

CC=clang CXX=clang++ bash scripts/configure.sh build-sanitize -DZK905_SANITIZE=ON "${sanitizer_flags[@]}"
cmake --build build-sanitize -j "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE '^vm$'

threaded='device/transport|device/protocol|device/model|firmware'
CC=clang CXX=clang++ bash scripts/configure.sh build-tsan -DZK905_THREAD_SANITIZE=ON -DZK905_BENCHMARKS=OFF "${sanitizer_flags[@]}"
cmake --build build-tsan -j "$(nproc)" --target tests_device_transport tests_device_protocol tests_device_model tests_firmware
ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -L "^(${threaded})\$"

ctest --test-dir build-sanitize --output-on-failure -L '^vm$' >build-sanitize/vm.log 2>&1 &
vm=$!
fuzzed=0
bash scripts/fuzz.sh 30 "$werror" || fuzzed=$?
guest=0
wait "$vm" || guest=$?
cat build-sanitize/vm.log
[ "$fuzzed" = 0 ] && [ "$guest" = 0 ]
