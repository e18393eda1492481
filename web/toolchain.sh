#!/usr/bin/env bash
# Sets up the web toolchain once, offline but for Debian's archive, under build/web-deps:
#   emscripten/   a writable copy of Debian's emscripten config and its prebuilt cache
#   src/          Debian's sources of SDL2, SDL2_image, SDL2_mixer and libmd
#   prefix/       their static WebAssembly builds, and a folder holding only the JSON headers
# Each step leaves a stamp; a second run does nothing. Prints the variables to export.
# Run as: web/toolchain.sh [deps folder]
set -euo pipefail
cd "$(dirname "$0")/.."
deps="$(realpath -m "${1:-build/web-deps}")"
mkdir -p "$deps"
log="$deps/toolchain.log"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

packages=(emscripten node-acorn chromium dpkg-dev xz-utils)
install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# apt-get source needs deb-src lines: the same archive, suites and keyring as the deb ones.
ensure_deb_src() {
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then return 0; fi
  echo "Adding the Debian source archive to apt"
  $sudo tee /etc/apt/sources.list.d/pobbin-web-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
}

# Debian's config is read-only and its cache frozen: a copy that may build what it lacks.
setup_emscripten() {
  local dir="$deps/emscripten"
  [ -f "$dir/config.stamp" ] && return 0
  echo "Copying the emscripten config and cache"
  rm -rf "$dir" && mkdir -p "$dir"
  cp -al /usr/share/emscripten/cache "$dir/cache" 2>/dev/null || cp -a /usr/share/emscripten/cache "$dir/cache"
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$dir/config"
  printf "\nCACHE = '%s'\n" "$dir/cache" >>"$dir/config"
  touch "$dir/config.stamp"
}

fetch_source() {  # package, folder glob
  local pkg="$1"
  if ! compgen -G "$deps/src/$2" >/dev/null; then
    echo "Fetching Debian's source of $pkg" >&2
    mkdir -p "$deps/src"
    (cd "$deps/src" && apt-get source -qq "$pkg" >>"$log" 2>&1)
  fi
  local d
  for d in "$deps"/src/$2; do
    [ -d "$d" ] && echo "$d" && return 0
  done
  echo "no source folder $2 in $deps/src" >&2
  return 1
}

cmake_lib() {  # name, source folder, extra cmake options...
  local name="$1" src="$2"
  shift 2
  [ -f "$deps/$name.stamp" ] && return 0
  echo "Building $name for the web (a few minutes, once)"
  rm -rf "$deps/build-$name"
  emcmake cmake -S "$src" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps/prefix" -DCMAKE_FIND_ROOT_PATH="$deps/prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node "$@" >>"$log" 2>&1
  cmake --build "$deps/build-$name" -j "${WEB_JOBS:-4}" >>"$log" 2>&1
  cmake --install "$deps/build-$name" >>"$log" 2>&1
  touch "$deps/$name.stamp"
}

build_libmd() {
  [ -f "$deps/libmd.stamp" ] && return 0
  local src
  src="$(fetch_source libmd 'libmd-[0-9]*')"
  echo "Building libmd for the web"
  (cd "$src" && make distclean >/dev/null 2>&1 || true
   emconfigure ./configure --host=wasm32-unknown-none --disable-shared --enable-static \
     --prefix="$deps/prefix" >>"$log" 2>&1
   emmake make -j "${WEB_JOBS:-4}" >>"$log" 2>&1
   emmake make install >>"$log" 2>&1)
  touch "$deps/libmd.stamp"
}

install_missing
ensure_deb_src
setup_emscripten
export EM_CONFIG="$deps/emscripten/config"
export NODE_PATH=/usr/share/nodejs

sdl="$(fetch_source libsdl2 'libsdl2-[0-9]*')"
image="$(fetch_source libsdl2-image 'libsdl2-image-[0-9]*')"
mixer="$(fetch_source libsdl2-mixer 'libsdl2-mixer-[0-9]*')"
cmake_lib sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=OFF -DSDL_TEST=OFF
cmake_lib sdl2-image "$image" -DSDL2_DIR="$deps/prefix/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF \
  -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON
cmake_lib sdl2-mixer "$mixer" -DSDL2_DIR="$deps/prefix/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF \
  -DSDL2MIXER_VENDORED=ON -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
build_libmd

# The JSON library's own target would add /usr/include: a folder with only its headers.
mkdir -p "$deps/prefix/json/include"
ln -sfn /usr/include/nlohmann "$deps/prefix/json/include/nlohmann"
echo "web toolchain ready in $deps"
