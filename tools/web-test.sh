#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page, checks its scripts with ESLint and runs its tests in
# Debian's chromium, headless, driven by playwright-core from npm; the
# desktop's replay tool and picture decoder (built by tools/test.sh, or here
# when missing) are what the page must agree with.
set -eu
cd "$(dirname "$0")/.."
tools/install-packages.sh chromium fonts-liberation2 cmake ninja-build g++ qt6-base-dev libpng-dev \
    libfast-float-dev libfmt-dev libgtest-dev libbenchmark-dev
# A node that came with its own npm is kept; Debian's npm would conflict with it.
command -v node >/dev/null 2>&1 || tools/install-packages.sh nodejs
command -v npm >/dev/null 2>&1 || tools/install-packages.sh npm
tools/web.sh --build-only

if [ ! -x build/sparvik-replay ] || [ ! -x build/tests/png-rgba ]; then
    cmake -S . -B build -G Ninja -DBUILD_TESTING=ON >/dev/null
    cmake --build build --target sparvik-replay png-rgba
fi

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs web tests/web
cd tests/web
# One file at a time: each starts its own browser.
for tests in *.test.mjs; do
    echo "== $tests"
    node --test "$tests"
done
