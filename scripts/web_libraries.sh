# How the libraries the web game links are built for wasm, sourced by scripts/setup_web.sh.
#
# The installed libraries live in a folder named by this file's hash
# ($CHAINWORKS_WEB_CACHE/libs-<hash>/prefix, found the same way by cmake/web.cmake), so a changed
# recipe builds into a folder of its own and never replaces the libraries that another checkout,
# still on the old recipe, links. Within one folder a library is rebuilt when its Debian version
# changes.

# source package -> the binary package whose candidate version is built
declare -A binary=(
  [libsdl2]=libsdl2-dev [libsdl2-image]=libsdl2-image-dev [libsdl2-mixer]=libsdl2-mixer-dev
  [libsdl2-ttf]=libsdl2-ttf-dev [freetype]=libfreetype-dev [openssl]=libssl-dev)
order=(libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf openssl)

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

build_one() {  # package source-folder build-folder
  local package="$1" source="$2" build="$3"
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
      # WAV, and Ogg Vorbis with the library's own decoder (stb_vorbis): the web page carries
      # its sounds as Ogg, a tenth of the size.
      cmake_wasm "$source" "$build" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON ;;
    libsdl2-ttf)
      cmake_wasm "$source" "$build" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" ;;
    openssl)
      # The game needs PBKDF2 with HMAC-SHA1, AES-CBC, Base64 and random bytes: everything else
      # (public-key algorithms, the legacy ciphers, TLS, error texts, the configuration file) is
      # left out, which the page would otherwise download as code it never runs.
      rm -rf "$build" && cp -a "$source" "$build"
      (cd "$build" &&
        CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
          no-tests no-ui-console no-bulk no-legacy no-deprecated no-err no-autoload-config no-sock no-ssl no-tls \
          no-dtls --prefix="$prefix" --libdir=lib -O2 -fwasm-exceptions >>"$log" 2>&1 &&
        make -j"$jobs" build_libs >>"$log" 2>&1 &&
        make install_dev >>"$log" 2>&1) ;;
  esac
}
