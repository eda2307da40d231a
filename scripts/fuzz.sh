#!/usr/bin/env bash
# fuzz.sh [seconds] [cmake options...]: builds the fuzz targets with clang's
# libFuzzer into build-fuzz/ (the options added to its configure step: CI's
# -Werror) and fuzzes each for about 30 s of a core (or the seconds given),
# starting from its seeds in fuzz/corpus/. Fails when a target finds a crash,
# a broken property or a sanitizer report; the input that shows it is kept as
# build-fuzz/artifacts/<target>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true

CC=clang CXX=clang++ bash scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZK905_FUZZ=ON -DZK905_BENCHMARKS=OFF "$@"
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
# All run at once, for as long as gives each its seconds of a core on this
# machine: with more targets than cores no core idles while the last ones run.
targets=$(ls fuzz/corpus | wc -l)
wall=$(( (seconds * targets + $(nproc) - 1) / $(nproc) ))
[ "$wall" -ge "$seconds" ] || wall="$seconds"
ls fuzz/corpus | xargs -P "$targets" -I{} bash -c 'run_target "$1" "$2"' _ {} "$wall"
