#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks CI runs after the test suite: the style of the scripts and the
# C++ files (tools/lint.sh), the suite again built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, the number text fuzzers
# for a bounded time, and the Debian package of this release and of Debian
# 13, each built on its release, installed into a fresh root and started
# there.
set -eu
cd "$(dirname "$0")/.."
echo "== style"
tools/lint.sh

tools/install-packages.sh clang libclang-rt-dev
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== the sanitizers stop a float-to-integer overflow"
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'int main() { volatile double big = 1e300; return static_cast<int>(big) & 0; }' >"$probe/overflow.cpp"
# shellcheck disable=SC2086
clang++ $sanitize -o "$probe/overflow" "$probe/overflow.cpp"
if "$probe/overflow" 2>"$probe/report"; then
    echo "a float-to-integer overflow went through unreported" >&2
    exit 1
fi
grep -q 'runtime error: 1e+300 is outside the range' "$probe/report" || { cat "$probe/report"; exit 1; }

echo "== tests with clang under AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DBUILD_TESTING=ON -DSPARVIK_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$sanitize"
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure

echo "== fuzzing number text"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DSPARVIK_FUZZ=ON -DSPARVIK_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=float-cast-overflow"
cmake --build build-fuzz
for target in read_number write_number read_integer; do
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=1 \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target"
done

echo "== package for this release, installed into a fresh root"
tools/package.sh build-package
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
tools/release-check.sh "$release" "build-package/sparvik_$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)_$(dpkg --print-architecture).deb"

echo "== Debian 13: test suite, package, installed into a fresh root"
[ "$release" = trixie ] || tools/release-check.sh trixie
