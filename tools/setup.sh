#!/usr/bin/env bash
# Shared set-up for ./play and ./test: installs the Debian packages of tools/packages.txt that are
# missing, and offers the small helpers both scripts use. Source it from bash, or run it on its own
# to install the packages only.
#
# Invariant: apt-get runs only when dpkg reports a listed package as not installed, so a machine that
# already has everything is never touched (no update, no root needed).

MINIBOX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MINIBOX_PACKAGES_FILE="$MINIBOX_ROOT/tools/packages.txt"

# minibox_say TEXT...: a progress line on stderr, so a program's own stdout stays clean.
minibox_say() {
    printf '[minibox] %s\n' "$*" >&2
}

# minibox_packages: prints the package names of tools/packages.txt, one a line.
minibox_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$MINIBOX_PACKAGES_FILE"
}

# minibox_is_installed PACKAGE: true when dpkg has PACKAGE (any architecture) fully installed.
minibox_is_installed() {
    dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# minibox_missing_packages: prints the listed packages that are not installed, one a line.
minibox_missing_packages() {
    local pkg
    while read -r pkg; do
        minibox_is_installed "$pkg" || printf '%s\n' "$pkg"
    done < <(minibox_packages)
}

# minibox_as_root COMMAND...: runs COMMAND as root, through sudo when we are not root already.
minibox_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        minibox_say "need root to run: $* (sudo is not installed); run it as root, then try again"
        return 1
    fi
}

# minibox_install_packages: installs the missing packages; fails when any is still missing afterwards.
minibox_install_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        minibox_say "dpkg-query not found: this is not a Debian system, so the packages of" \
            "tools/packages.txt are not checked; install their equivalents yourself"
        return 0
    fi
    local missing=()
    mapfile -t missing < <(minibox_missing_packages)
    if [[ ${#missing[@]} -eq 0 ]]; then
        return 0
    fi
    minibox_say "installing ${#missing[@]} missing Debian package(s): ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
    minibox_as_root "${apt[@]}" update || {
        minibox_say "apt-get update failed"
        return 1
    }
    minibox_as_root "${apt[@]}" install -y "${missing[@]}" || {
        minibox_say "apt-get install failed for: ${missing[*]}"
        return 1
    }
    mapfile -t missing < <(minibox_missing_packages)
    if [[ ${#missing[@]} -ne 0 ]]; then
        minibox_say "still not installed after apt-get: ${missing[*]}"
        return 1
    fi
}

# minibox_now: seconds since the epoch with a fraction, for stage timings.
minibox_now() {
    date +%s.%N
}

# minibox_elapsed START: seconds since START (from minibox_now), one decimal.
minibox_elapsed() {
    awk -v a="$1" -v b="$(minibox_now)" 'BEGIN { printf "%.1f", b - a }'
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -euo pipefail
    minibox_install_packages
fi
