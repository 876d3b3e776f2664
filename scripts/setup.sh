#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# Safe to run again: when everything is present it does nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3  # python3: the layering check and the content scripts
  nlohmann-json3-dev libssl-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libnotify-bin  # notify-send, which shows the desktop game's reminders
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core  # the window
)
# Extra packages for a purpose, asked for by name: scripts/setup.sh fuzz
for extra in "$@"; do
  case "$extra" in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    bench) packages+=(nodejs npm) ;;
    # The web build (scripts/setup_web.sh adds the wasm libraries): the compiler, the browser
    # for its tests, the tools that fetch Debian sources, render the page's icons, encode its
    # sounds and cut its fonts down.
    web)
      packages+=(emscripten chromium dpkg-dev librsvg2-bin ninja-build vorbis-tools fonttools)
      # npm comes with some Node.js builds; Debian's own is a package of its own.
      command -v npm >/dev/null 2>&1 || packages+=(npm)
      ;;
    *) echo "setup: unknown extra '$extra' (known: fuzz, bench, web)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and there is neither root nor sudo: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
