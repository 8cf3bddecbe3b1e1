#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the style of the tree: shellcheck on every shell script, and every
# C++ file against .clang-format. Changes nothing; lists every finding and
# fails when there is one. Installs what it needs.
set -eu
cd "$(dirname "$0")/.."
tools/install-packages.sh shellcheck clang-format

# The tree's files: tracked and new ones in a checkout, or all but the build
# folders in a copy without git. One path a line.
files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -path './build*' -prune -o -name node_modules -prune -o -name .git -prune -o -type f -print |
            sed 's|^\./||'
    fi
}

# Shell scripts by name or by their first line (.ci/run has no extension).
scripts=$(mktemp)
sources=$(mktemp)
trap 'rm -f "$scripts" "$sources"' EXIT
files | while IFS= read -r file; do
    [ -f "$file" ] || continue
    case "$file" in
        *.sh) echo "$file" ;;
        *.cpp | *.cc | *.h | *.hpp | *.h.in | *.cpp.in) echo "$file" >>"$sources" ;;
        *) if head -n 1 "$file" | grep -qE '^#! ?(/usr)?/bin/(env )?(sh|bash|dash)( |$)'; then echo "$file"; fi ;;
    esac
done >"$scripts"

echo "== shellcheck: $(wc -l <"$scripts") scripts"
status=0
# Names break only at newlines; no file name here holds one.
tr '\n' '\0' <"$scripts" | xargs -0 -r shellcheck || status=1

echo "== clang-format: $(wc -l <"$sources") C++ files"
while IFS= read -r file; do
    # A template made into C++ by CMake is checked as the header it becomes.
    if clang-format --dry-run --Werror --assume-filename="${file%.in}" <"$file" 2>&1 |
        sed "s|^${file%.in}:|$file:|" | grep .; then
        echo "clang-format -i $file formats it as .clang-format says"
        status=1
    fi
done <"$sources"
exit "$status"
