#!/usr/bin/env bash
# Installs the Debian 12 packages that Valdrim needs, by group:
#   scripts/install-deps.sh GROUP ...     (no group: play; "all": every group)
#   play     build the game and play it
#   test     build the debug preset and run its tests (the benchmarks, GoogleTest, the install-tree checks)
#   wasm     the WebAssembly build of the engine and Node.js to run it
#   web      the web page's tests: wasm, npm and Debian's Chromium
#   cross    the ARM64 cross build and qemu-user to run it (adds arm64 as a foreign architecture)
#   package  the Debian package and lintian
# Only missing packages are installed; sudo is used where we are not root.
set -euo pipefail

usage="usage: scripts/install-deps.sh [play|test|wasm|web|cross|package|all ...]"

play=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-base-private-dev   # close requests taken where the window system hands them to Qt
  fonts-liberation fonts-arphic-uming
  qt6-translations-l10n  # Qt's own buttons (OK, Yes, No) in the desktop's language
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils     # desktop-file-validate, for the install-tree test
  appstream              # appstreamcli validate, for the install-tree test
  groff-base             # groff, to check the manual pages
  ccache                 # compiles each source once across builds and clones
)
wasm=(
  emscripten             # the WebAssembly build of the engine
  nodejs                 # runs that build
)
web=(
  chromium               # the web page's tests, headless
)
# npm for the web page's test tools, unless Node.js came with its own.
if ! command -v npm >/dev/null; then web+=(npm); fi
cross=(
  g++-aarch64-linux-gnu  # the ARM64 cross build
  qemu-user              # runs it
  libc6:arm64            # its C library's iconv modules, which the ARM64 tests need under qemu-user
)
package=(
  file                   # CPack's DEB generator finds the programs' libraries with it
  lintian                # checks the Debian package
)

# Every build needs the tools of play; the test, wasm and cross builds also build the tests, and
# the web page's tests run on the wasm build.
[ $# -gt 0 ] || set -- play
packages=()
for group in "$@"; do
  case "$group" in
    play) packages+=("${play[@]}") ;;
    test) packages+=("${play[@]}" "${test[@]}") ;;
    wasm) packages+=("${play[@]}" "${test[@]}" "${wasm[@]}") ;;
    web) packages+=("${play[@]}" "${test[@]}" "${wasm[@]}" "${web[@]}") ;;
    cross) packages+=("${play[@]}" "${test[@]}" "${cross[@]}") ;;
    package) packages+=("${play[@]}" "${package[@]}") ;;
    all) packages+=("${play[@]}" "${test[@]}" "${wasm[@]}" "${web[@]}" "${cross[@]}" "${package[@]}") ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
if [[ " ${missing[*]} " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
