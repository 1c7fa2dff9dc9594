#!/usr/bin/env bash
# Builds the C libraries the game links for WebAssembly from Debian's source packages, into
# DEPS/prefix. Each library is built once: its stamp in DEPS/stamps skips it on later runs.
# usage: build-deps.sh DEPS JOBS
set -euo pipefail
deps=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=${2:-2}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix="$deps/prefix"
src="$deps/src"
mkdir -p "$prefix" "$src" "$deps/stamps" "$deps/build"

# Source package, then the folder it unpacks to (its upstream version varies, so by glob).
packages=(zlib libpng1.6 libjpeg-turbo libwebp freetype libsdl2 libsdl2-ttf libsdl2-mixer)
missing=()
for p in "${packages[@]}"; do
  [ -f "$deps/stamps/$p" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
need_fetch=()
for p in "${missing[@]}"; do
  compgen -G "$src/$p-[0-9]*/" >/dev/null || need_fetch+=("$p")
done
[ ${#need_fetch[@]} -eq 0 ] || "$here/fetch-sources.sh" "$src" "${need_fetch[@]}"

source_dir() { compgen -G "$src/$1-[0-9]*/" | head -n1; }

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  -DCMAKE_C_FLAGS=-O2 -Wno-dev)

cmake_lib() {  # $1 package, rest: its cmake options
  local p=$1
  shift
  [ -f "$deps/stamps/$p" ] && return 0
  local s b
  s=$(source_dir "$p")
  b="$deps/build/$p"
  rm -rf "$b"
  echo "== $p (from $(basename "$s"))"
  emcmake cmake -S "$s" -B "$b" "${common[@]}" "$@" >"$deps/build/$p.log" 2>&1 ||
    { tail -n 30 "$deps/build/$p.log" >&2; return 1; }
  cmake --build "$b" -j "$jobs" >>"$deps/build/$p.log" 2>&1 || { tail -n 30 "$deps/build/$p.log" >&2; return 1; }
  cmake --install "$b" >>"$deps/build/$p.log" 2>&1 || { tail -n 30 "$deps/build/$p.log" >&2; return 1; }
  touch "$deps/stamps/$p"
}

# zlib's CMake file names Windows sources that Debian's source leaves out: its own configure, in a copy.
if [ ! -f "$deps/stamps/zlib" ]; then
  echo "== zlib (from $(basename "$(source_dir zlib)"))"
  rm -rf "$deps/build/zlib"
  cp -r "$(source_dir zlib)" "$deps/build/zlib"
  (cd "$deps/build/zlib" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$deps/build/zlib.log" 2>&1 ||
    { tail -n 30 "$deps/build/zlib.log" >&2; exit 1; }
  touch "$deps/stamps/zlib"
fi
cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_lib libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON \
  -DWITH_JAVA=OFF -DCMAKE_SYSTEM_PROCESSOR=wasm32 -DHAVE_SIZE_T=TRUE -DSIZE_T=4
# The decoding library only: no tools, no threads (the page has none), plain C.
cmake_lib libwebp -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
  -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
  -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_WEBP_JS=OFF \
  -DWEBP_USE_THREAD=OFF
# Our zlib, not the copy freetype would build in, which would clash with it at link time.
cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_THREADS=OFF
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2"
# Ogg through the decoder the mixer's source carries; no other format the game plays.
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
echo "== libraries for the browser are in $prefix"
