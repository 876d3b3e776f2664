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
# own system-library cache (libc, libc++ with wasm exceptions), the sources, and the builds and
# installed libraries of each recipe (libs-<hash of scripts/web_libraries.sh>/prefix). A library
# is rebuilt when its Debian version changes, all of them when the recipes change.
# The web preset reads the folder from the same variable, or finds it at the same default.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" web

cache="${CHAINWORKS_WEB_CACHE:-$HOME/.cache/chainworks/web}"
mkdir -p "$cache"/{src,emscripten}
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

# The recipes; the libraries go to the folder named by their hash.
source "$here/scripts/web_libraries.sh"
libraries="$cache/libs-$(sha256sum "$here/scripts/web_libraries.sh" | cut -c1-12)"
prefix="$libraries/prefix"
mkdir -p "$libraries/build" "$prefix/lib" "$prefix/include"

# The header-only libraries the game uses, seen by the wasm build without the rest of the
# system's headers (glibc's must not mix with emscripten's libc): links to Debian's files.
for dir in fmt nlohmann CLI; do
  [ -e "/usr/include/$dir" ] && ln -sfn "/usr/include/$dir" "$prefix/include/$dir"
done

for package in "${order[@]}"; do
  version="$(apt-cache policy "${binary[$package]}" | sed -n 's/^ *Candidate: //p')"
  stamp="$libraries/build/$package.built"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then continue; fi
  echo "setup_web: building $package $version for wasm (log: $log)" >&2
  source="$(fetch_source "$package" "$version")"
  if ! build_one "$package" "$source" "$libraries/build/$package"; then
    echo "setup_web: $package did not build for wasm; the end of $log:" >&2
    tail -30 "$log" >&2
    exit 1
  fi
  echo "$version" >"$stamp"
done

# The browser tests' driver of Chromium (npm; the browser itself is Debian's).
if [ ! -d "$here/tests/web/node_modules/puppeteer-core" ] || [ ! -d "$here/tests/web/node_modules/pngjs" ]; then
  (cd "$here/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
echo "setup_web: ready (cache $cache)" >&2
