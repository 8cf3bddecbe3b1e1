#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian release in throwaway roots made with debootstrap, so that
# nothing is installed on or removed from this machine.
#
#   tools/release-check.sh RELEASE DEB  installs DEB into a fresh RELEASE root
#                                       and starts it under a virtual display
#   tools/release-check.sh RELEASE      first runs the test suite (CI=true) and
#                                       tools/package.sh in a fresh RELEASE root,
#                                       then checks the package built there
#
# Debian's archive is taken from this machine's apt sources (MIRROR
# overrides). Downloaded packages are kept in SPARVIK_CI_CACHE (default
# /var/cache/sparvik-ci) to speed up reruns; an empty cache only costs time.
# Needs root.
set -eu
cd "$(dirname "$0")/.."
release=$1
deb=${2:-}
tools/install-packages.sh debootstrap

if [ -z "${MIRROR:-}" ]; then
    # The archive apt takes this release's own suite from.
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    # shellcheck disable=SC2016 # apt's own placeholders
    MIRROR=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' |
        awk -v codename="$codename" '$2 == codename { print $1; exit }')
fi
if [ -z "$MIRROR" ]; then
    echo "no Debian archive among this machine's apt sources; set MIRROR" >&2
    exit 1
fi
cache=${SPARVIK_CI_CACHE:-/var/cache/sparvik-ci}/$release
mkdir -p "$cache/debootstrap" "$cache/apt"
cache=$(cd "$cache" && pwd)
roots=""

# A fresh root with /proc, /dev and the package cache mounted.
make_root() {
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/sparvik-$release.XXXXXX")
    chmod 755 "$root"  # apt downloads as its own user
    roots="$roots $root"
    echo "== debootstrap $release into $root"
    debootstrap --variant=minbase --include=ca-certificates --cache-dir="$cache/debootstrap" \
        "$release" "$root" "$MIRROR" >"$root.log" 2>&1 || { cat "$root.log"; return 1; }
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount --bind "$cache/apt" "$root/var/cache/apt/archives"
}

remove_roots() {
    for root in $roots; do
        for mounted in "$root/var/cache/apt/archives" "$root/dev" "$root/proc"; do
            if mountpoint -q "$mounted"; then umount -R -l "$mounted" || true; fi
        done
        # Deleting through a mount that would not let go would reach this
        # machine's /dev or the package cache.
        if grep -qF " $root/" /proc/self/mounts; then
            echo "$root still has mounts; left in place" >&2
        else
            rm -rf --one-file-system "$root" "$root.log"
        fi
    done
}
trap remove_roots EXIT
trap 'exit 1' INT TERM

in_root() {
    chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-2}" DEBIAN_FRONTEND=noninteractive sh -euc "$2"
}

if [ -z "$deb" ]; then
    make_root
    mkdir -p "$root/src/sparvik"
    tar --exclude-vcs --exclude='./build*' -cf - . | tar -xf - -C "$root/src/sparvik"
    echo "== test suite and package on $release"
    in_root "$root" 'cd /src/sparvik && CI=true tools/test.sh && tools/package.sh /src/package'
    mkdir -p "build-$release"
    rm -f "build-$release"/sparvik*.deb
    cp "$root"/src/package/*.deb "build-$release/"
    deb=$(ls "build-$release"/sparvik_*.deb)
fi

make_root
echo "== $deb installed into a fresh $release root"
cp "$deb" "$root/tmp/sparvik.deb"
cp tools/virtual-display.sh "$root/tmp/virtual-display.sh"
in_root "$root" 'apt-get update -qq && apt-get install -y -qq /tmp/sparvik.deb xvfb xdotool >/dev/null'
# The installed program starts and shows its main window.
cat >"$root/tmp/shows-window.sh" <<'CHECK'
sparvik & program=$!
for attempt in $(seq 100); do
    if xdotool search --name "^MAIN " >/dev/null 2>&1; then kill $program; exit 0; fi
    sleep 0.1
done
kill $program
echo "the installed program showed no window" >&2
exit 1
CHECK
# shellcheck disable=SC2016 # expanded in the root
in_root "$root" 'XDG_RUNTIME_DIR=$(mktemp -d) sh /tmp/virtual-display.sh sh /tmp/shows-window.sh'
echo "== $deb works on $release"
