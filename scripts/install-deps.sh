#!/usr/bin/env bash
# Installs the Debian 12 packages that Valdrim needs to build, test, package and play.
# Only missing packages are installed; sudo is used where we are not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-base-private-dev  # close requests taken where the window system hands them to Qt
  fonts-liberation fonts-arphic-uming
  emscripten             # the WebAssembly build of the engine
  nodejs                 # runs that build
  g++-aarch64-linux-gnu  # the ARM64 cross build
  qemu-user              # runs it
  libc6:arm64            # its C library's iconv modules, which the ARM64 tests need under qemu-user
  chromium               # the web page's tests, headless
  qt6-translations-l10n  # Qt's own buttons (OK, Yes, No) in the desktop's language
  desktop-file-utils     # desktop-file-validate, for the install-tree test
  appstream              # appstreamcli validate, for the install-tree test
  groff-base             # groff, to check the manual pages
  file                   # CPack's DEB generator finds the programs' libraries with it
  lintian                # checks the Debian package
)

# npm for the web page's test tools, unless Node.js came with its own.
if ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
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
