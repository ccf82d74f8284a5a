#!/usr/bin/env bash
# The C libraries the browser build links, compiled with emscripten from Debian's own source
# packages (bookworm, main), nothing fetched from elsewhere: FreeType, HarfBuzz and FriBidi for text,
# libwebp's decoder for pictures.
#   bash tools/web-libs.sh PREFIX      builds what PREFIX lacks into PREFIX/lib and PREFIX/include
# The sources are kept in PREFIX/sources; each library is built once (a stamp in PREFIX says so).
# Another library: a build_NAME function and its name in the list at the end.
set -euo pipefail
prefix=$(realpath -m "$1")
sources="$prefix/sources"
mkdir -p "$prefix/lib" "$prefix/include" "$sources"
# Debian's emscripten optimiser finds its JavaScript parser (acorn) only there.
export NODE_PATH=/usr/share/nodejs
jobs=${WEB_LIBS_JOBS:-4}

sudo_if_needed() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

# Debian's source packages of the running suite: one deb-src entry, added once.
ensure_source_entry() {
  if grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  echo "web-libs: adding Debian's source packages (deb-src bookworm main) to apt's sources"
  sudo_if_needed tee /etc/apt/sources.list.d/spotless-sources.sources > /dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  sudo_if_needed apt-get update -qq
}

# Unpacks Debian's source package NAME into $sources/NAME and prints that folder.
unpack() {
  local name=$1
  if [ ! -d "$sources/$name" ]; then
    ensure_source_entry
    local download
    download=$(mktemp -d "$sources/download.XXXXXX")
    (cd "$download" && apt-get source --download-only -qq "$name" > /dev/null 2>&1 &&
       dpkg-source -x --no-check ./*.dsc unpacked > /dev/null)
    mv "$download/unpacked" "$sources/$name"
    rm -rf "$download"
  fi
  echo "$sources/$name"
}

build_freetype() {
  local source
  source=$(unpack freetype)
  # Only what the game reads and draws: TrueType and CFF outlines, coverage and distance fields.
  cat > "$source/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_bitmap_sdf_renderer_class )
MODULES
  emcmake cmake -S "$source" -B "$sources/freetype-build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE > /dev/null
  cmake --build "$sources/freetype-build" -j "$jobs" > /dev/null
  cmake --install "$sources/freetype-build" > /dev/null
}

build_harfbuzz() {
  local source
  source=$(unpack harfbuzz)
  # Its one-file build, lean (shaping with its own font functions; no drawing, colour, variations
  # or subsetting), without threads in the browser.
  em++ -Oz -std=c++11 -fno-exceptions -fno-rtti -DHB_LEAN -DHB_NO_MT -c "$source/src/harfbuzz.cc" -o "$sources/harfbuzz.o"
  emar rcs "$prefix/lib/libharfbuzz.a" "$sources/harfbuzz.o"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$source"/src/hb.h "$source"/src/hb-ot.h "$source"/src/hb-*.h "$prefix/include/harfbuzz/"
}

build_fribidi() {
  local source objects=()
  source=$(unpack fribidi)
  # The release carries its Unicode tables; only the configuration header is left to write.
  mkdir -p "$prefix/include/fribidi" "$sources/fribidi-build"
  sed -e 's/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//' \
      -e 's/@FRIBIDI_VERSION@/1.0.8/; s/@FRIBIDI_MAJOR_VERSION@/1/; s/@FRIBIDI_MINOR_VERSION@/0/' \
      -e 's/@FRIBIDI_MICRO_VERSION@/8/; s/@FRIBIDI_INTERFACE_VERSION@/4/g; s/@SIZEOF_INT@/4/' \
      -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//; s/@configure_input@/Written by tools\/web-libs.sh/' \
      "$source/lib/fribidi-config.h.in" > "$prefix/include/fribidi/fribidi-config.h"
  for file in "$source"/lib/*.c; do
    local object="$sources/fribidi-build/$(basename "$file" .c).o"
    emcc -Oz -w -I"$prefix/include/fribidi" -I"$source/lib" -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 -DSTDC_HEADERS=1 \
      -DHAVE_STRINGIZE=1 -c "$file" -o "$object"
    objects+=("$object")
  done
  emar rcs "$prefix/lib/libfribidi.a" "${objects[@]}"
  cp "$source"/lib/fribidi*.h "$prefix/include/fribidi/"
}

build_libwebp() {
  local source
  source=$(unpack libwebp)
  local options=(-DWEBP_USE_THREAD=OFF)
  for tool in ANIM_UTILS CWEBP DWEBP GIF2WEBP IMG2WEBP VWEBP WEBPINFO LIBWEBPMUX WEBPMUX EXTRAS; do
    options+=("-DWEBP_BUILD_$tool=OFF")
  done
  emcmake cmake -S "$source" -B "$sources/libwebp-build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" > /dev/null
  # The decoder alone: the page only reads pictures.
  cmake --build "$sources/libwebp-build" --target webpdecoder -j "$jobs" > /dev/null
  cp "$sources/libwebp-build/libwebpdecoder.a" "$prefix/lib/"
  mkdir -p "$prefix/include/webp"
  cp "$source"/src/webp/decode.h "$source"/src/webp/types.h "$prefix/include/webp/"
}

for library in freetype harfbuzz fribidi libwebp; do
  [ -f "$prefix/$library.built" ] && continue
  echo "web-libs: building $library from Debian's source package"
  "build_$library"
  touch "$prefix/$library.built"
done
