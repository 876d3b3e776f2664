#!/usr/bin/env bash
# Everything the web build and its browser tests need, beyond scripts/setup.sh:
#   - Debian's emscripten and chromium (and the tools to fetch and render what the page needs);
#   - the libraries the game links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype, OpenSSL),
#     built for wasm once from their Debian sources into a cache folder outside the source tree;
#   - puppeteer-core for the browser tests (npm, into tests/web/node_modules).
#
#   scripts/setup_web.sh            (run again: does nothing when everything is there)
#
# The cache folder is $CHAINWORKS_WEB_CACHE, else ~/.cache/chainworks/web. It holds emscripten's
# own system-library cache (libc, libc++ with wasm exceptions), the sources, the builds and the
# installed libraries (prefix/). A library is rebuilt when its Debian version changes.
# The web preset reads the folder from the same variable, or finds it at the same default.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" web

cache="${CHAINWORKS_WEB_CACHE:-$HOME/.cache/chainworks/web}"
mkdir -p "$cache"/{src,build,prefix/lib,prefix/include,emscripten}
jobs="${CHAINWORKS_WEB_JOBS:-4}"
log="$cache/setup.log"

# Emscripten's own cache: Debian's is frozen (read-only and without the wasm-exception
# libraries), so this build keeps its own, filled on first use and kept.
config="$cache/emscripten.config"
{
  sed 's/^FROZEN_CACHE *= *True/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten
  echo
  echo "CACHE = '$cache/emscripten'"
} >"$config.new"
mv "$config.new" "$config"
export EM_CONFIG="$config"
# Emscripten's JavaScript tools find Debian's node modules (acorn) here.
export NODE_PATH=/usr/share/nodejs

# The header-only libraries the game uses, seen by the wasm build without the rest of the
# system's headers (glibc's must not mix with emscripten's libc): links to Debian's files.
for dir in fmt nlohmann CLI; do
  [ -e "/usr/include/$dir" ] && ln -sfn "/usr/include/$dir" "$cache/prefix/include/$dir"
done

# Debian sources, through a private apt configuration with its own lists folder, so the
# system's apt settings stay as they are. The deb-src lines name the archive and releases the
# machine's apt already uses.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
sources_list="$apt_dir/sources.list"
: >"$sources_list.new"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\(.*\)$/deb-src \1\2/p' "$file" >>"$sources_list.new"
done
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  python3 - "$file" >>"$sources_list.new" <<'EOF'
import sys
stanzas = open(sys.argv[1]).read().split("\n\n")
for stanza in stanzas:
    fields = {}
    for line in stanza.splitlines():
        if line.startswith("#") or ":" not in line:
            continue
        key, value = line.split(":", 1)
        fields[key.strip()] = value.strip()
    if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no":
        continue
    signed = f"[signed-by={fields['Signed-By']}] " if fields.get("Signed-By", "").startswith("/") else ""
    for uri in fields.get("URIs", "").split():
        for suite in fields.get("Suites", "").split():
            print(f"deb-src {signed}{uri} {suite} {fields.get('Components', 'main')}")
EOF
done
mv "$sources_list.new" "$sources_list"
apt_options=(-o "Dir::Etc::SourceList=$sources_list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "APT::Sandbox::User=$(id -un)"
  -o "Debug::NoLocking=1")

# source package -> the version to build (the machine's own candidate of its binary package)
declare -A binary=(
  [libsdl2]=libsdl2-dev [libsdl2-image]=libsdl2-image-dev [libsdl2-mixer]=libsdl2-mixer-dev
  [libsdl2-ttf]=libsdl2-ttf-dev [freetype]=libfreetype-dev [openssl]=libssl-dev)
order=(libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf openssl)

lists_fresh=0
fetch_source() {  # package version -> prints the unpacked folder
  local package="$1" version="$2" folder="$cache/src/$1-$2"
  if [ ! -d "$folder" ]; then
    if [ "$lists_fresh" = 0 ]; then
      apt-get "${apt_options[@]}" update -qq >>"$log" 2>&1
      lists_fresh=1
    fi
    rm -rf "$cache/src/tmp" && mkdir -p "$cache/src/tmp"
    # The machine's version first; the mirror may not hold that one's files (a security
    # update listed but not mirrored), then the other versions it lists, newest first.
    local tried
    for tried in "$version" $(apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null |
      sed -n 's/^Version: //p' | sort -Vru); do
      if (cd "$cache/src/tmp" && apt-get "${apt_options[@]}" source -qq "$package=$tried" >>"$log" 2>&1); then
        break
      fi
    done
    local unpacked
    unpacked="$(find "$cache/src/tmp" -mindepth 1 -maxdepth 1 -type d | head -1)"
    [ -n "$unpacked" ] || { echo "setup_web: the source of $package $version cannot be fetched (see $log)" >&2; exit 1; }
    mv "$unpacked" "$folder"
    rm -rf "$cache/src/tmp"
  fi
  echo "$folder"
}

prefix="$cache/prefix"
cmake_wasm() {  # source-folder build-folder cmake-arguments...
  local source="$1" build="$2"
  shift 2
  rm -rf "$build"
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="-O2 -fwasm-exceptions" "$@" >>"$log" 2>&1
  cmake --build "$build" -j"$jobs" >>"$log" 2>&1
  cmake --install "$build" >>"$log" 2>&1
}

build_one() {  # package folder
  local package="$1" source="$2" build="$cache/build/$1"
  case "$package" in
    libsdl2)
      cmake_wasm "$source" "$build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF ;;
    freetype)
      cmake_wasm "$source" "$build" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2-image)
      # Its own PNG reader (stb) and SVG reader: no libpng or zlib to build.
      cmake_wasm "$source" "$build" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_DEPS_SHARED=OFF ;;
    libsdl2-mixer)
      # The game's sounds are WAV files.
      cmake_wasm "$source" "$build" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON ;;
    libsdl2-ttf)
      cmake_wasm "$source" "$build" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" ;;
    openssl)
      rm -rf "$build" && cp -a "$source" "$build"
      (cd "$build" &&
        CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
          no-ui-console --prefix="$prefix" --libdir=lib -O2 -fwasm-exceptions >>"$log" 2>&1 &&
        make -j"$jobs" build_libs >>"$log" 2>&1 &&
        make install_dev >>"$log" 2>&1) ;;
  esac
}

for package in "${order[@]}"; do
  version="$(apt-cache policy "${binary[$package]}" | sed -n 's/^ *Candidate: //p')"
  stamp="$cache/build/$package.built"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then continue; fi
  echo "setup_web: building $package $version for wasm (log: $log)" >&2
  source="$(fetch_source "$package" "$version")"
  if ! build_one "$package" "$source"; then
    echo "setup_web: $package did not build for wasm; the end of $log:" >&2
    tail -30 "$log" >&2
    exit 1
  fi
  echo "$version" >"$stamp"
done

# The browser tests' driver of Chromium (npm; the browser itself is Debian's).
if [ ! -d "$here/tests/web/node_modules/puppeteer-core" ]; then
  (cd "$here/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
echo "setup_web: ready (cache $cache)" >&2
