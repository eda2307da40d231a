#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs
# each for a bounded time (default 30 s, or $1), as many at once as there are
# cores, starting from its seeds in fuzz/corpus/. Fails when a target finds a
# crash, a broken property or a sanitizer report; the input that shows it is
# kept as build-fuzz/artifacts/<target>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

CC=clang CXX=clang++ bash scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZK905_FUZZ=ON -DZK905_BENCHMARKS=OFF
cmake --build build-fuzz -j "$(nproc)" --target fuzzers

rm -rf build-fuzz/corpus build-fuzz/artifacts
mkdir -p build-fuzz/artifacts
run_target() {
    local name="$1" seconds="$2"
    # A scratch copy: what the fuzzer adds stays out of the repository.
    cp -r "fuzz/corpus/$name" "build-fuzz/corpus/$name"
    if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$name-" "build-fuzz/corpus/$name" \
        >"build-fuzz/artifacts/$name.log" 2>&1; then
        echo "fuzz_$name: $(grep -o 'Done [0-9]* runs' "build-fuzz/artifacts/$name.log")"
    else
        echo "fuzz_$name FAILED:"
        tail -n 40 "build-fuzz/artifacts/$name.log"
        return 1
    fi
}
export -f run_target
mkdir -p build-fuzz/corpus
ls fuzz/corpus | xargs -P "$(nproc)" -I{} bash -c 'run_target "$1" "$2"' _ {} "$seconds"
