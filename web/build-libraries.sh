#!/usr/bin/env bash
# Builds the libraries the WebAssembly build links (SDL2, SDL2_image, SDL2_ttf
# with FreeType and HarfBuzz, SDL2_mixer, fmt, spdlog, zlib) and installs the
# header-only ones (nlohmann-json, CLI11), all from Debian's own source
# packages, with Debian's Emscripten. Emscripten's own ports download from
# the network, which this project does not rely on.
#
# The result is cached outside the build folder, each library keyed by the
# compiler version and its options, so a second `make web`, a `make clean` or a
# fresh clone on the same machine reuse it:
#   ${TESSERA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessera/web}/<key>/prefix
# Prints that prefix on its last line of standard output.
#
#   web/build-libraries.sh [JOBS]
set -euo pipefail

jobs=${1:-$(nproc)}
cache=${TESSERA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessera/web}
# Debian's Emscripten finds its JavaScript tools (acorn, terser) here; optimized links fail without it.
export NODE_PATH=/usr/share/nodejs

for tool in emcc emcmake apt-get dpkg-source; do
  if ! command -v "$tool" >/dev/null; then
    echo "tessera-web: $tool is missing: run \`make web\`, which installs web/apt-packages.txt" >&2
    exit 1
  fi
done

# sed reads to the end: with head, emcc could meet a closed pipe and fail the script.
compiler=$(emcc --version | sed -n 1p)
key=$(echo "$compiler" | sha256sum | cut -c1-16)
prefix="$cache/$key/prefix"
mkdir -p "$cache"

exec 9>"$cache/.lock"
if ! flock -w 3600 9; then
  echo "tessera-web: another build holds $cache/.lock" >&2
  exit 1
fi

# Source packages, from a deb-src list of our own so the system's apt sources stay untouched.
sources="$cache/sources"
apt_state="$cache/apt"
mkdir -p "$sources" "$apt_state/lists/partial" "$apt_state/archives/partial"
cat >"$apt_state/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state" -o Debug::NoLocking=1
  -o APT::Sandbox::User=root)
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz fmtlib spdlog nlohmann-json3 cli11 zlib)

source_dir() {  # the unpacked folder of a source package, empty when not there
  find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1
}

missing=()
for package in "${packages[@]}"; do
  [ -n "$(source_dir "$package")" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "tessera-web: fetching Debian source packages: ${missing[*]}" >&2
  apt-get "${apt_options[@]}" update -qq >&2
  (cd "$sources" && apt-get "${apt_options[@]}" source -qq "${missing[@]}" >&2)
fi

work="$cache/$key/build"
mkdir -p "$work" "$prefix/.stamps"
rm -f "$prefix/.complete"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-Os -DCMAKE_CXX_FLAGS=-Os -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG
  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG)

# Each library's stamp is a hash of the compiler, the options all share, its own and every stamp
# before it: a library is built again when any of these changes, and only then.
chain="$compiler ${common[*]}"
build() {  # name source-folder cmake-options...
  local name=$1 src=$2
  shift 2
  chain=$(echo "$chain $name $(basename "$src") $*" | sha256sum | cut -c1-32)
  if [ "$(cat "$prefix/.stamps/$name" 2>/dev/null)" = "$chain" ]; then
    return
  fi
  echo "tessera-web: building $name" >&2
  rm -rf "${work:?}/$name"
  emcmake cmake -S "$src" -B "$work/$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/$name" >>"$work/$name.log" 2>&1 ||
    { echo "tessera-web: $name failed; the last lines of $work/$name.log:" >&2; tail -n 30 "$work/$name.log" >&2; exit 1; }
  echo "$chain" >"$prefix/.stamps/$name"
  rm -rf "${work:?}/$name"
}

build nlohmann-json "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
build cli11 "$(source_dir cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
build fmt "$(source_dir fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
build spdlog "$(source_dir spdlog)" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF \
  -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_NO_THREAD_ID=ON -DSPDLOG_NO_TLS=ON
# No threads: the game has none, and a threaded build needs cross-origin isolation headers.
build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF

# zlib for the run codes' deflate: Debian's, as on the desktop (Emscripten's -sUSE_ZLIB would download its port).
# Its own configure, static only: Debian's source leaves out the Windows resource its CMake build asks for.
# No gzip wrapper: run codes are raw deflate, and without it neither end links the CRC's tables.
src=$(source_dir zlib)
chain=$(echo "$chain zlib $(basename "$src") static nogzip" | sha256sum | cut -c1-32)
if [ "$(cat "$prefix/.stamps/zlib" 2>/dev/null)" != "$chain" ]; then
  echo "tessera-web: building zlib" >&2
  rm -rf "${work:?}/zlib"
  cp -r "$src" "$work/zlib"
  (cd "$work/zlib" && CFLAGS="-Os -DNO_GZIP" emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    emmake make install) >"$work/zlib.log" 2>&1 ||
    { echo "tessera-web: zlib failed; the last lines of $work/zlib.log:" >&2; tail -n 30 "$work/zlib.log" >&2; exit 1; }
  echo "$chain" >"$prefix/.stamps/zlib"
  rm -rf "${work:?}/zlib"
fi

# FreeType, then HarfBuzz over it, then SDL2_ttf over both.
# FreeType inflates with the zlib above rather than a copy of its own. Only the modules the game's fonts
# need (TrueType and CFF outlines, drawn anti-aliased): FreeType registers the modules its ftmodule.h
# names, and the others' code then stays out of the link. The list's own hash names its file, so a changed
# list builds FreeType again.
freetype_modules='FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )'
modules_file="$work/freetype-modules-$(echo "$freetype_modules" | sha256sum | cut -c1-16).h"
echo "$freetype_modules" >"$modules_file"
echo "#define FT_CONFIG_MODULES_H \"$modules_file\"" >"$modules_file.config"
build freetype "$(source_dir freetype)" "-DCMAKE_C_FLAGS=-Os -include $modules_file.config" -DFT_REQUIRE_ZLIB=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# HarfBuzz without what the game's fonts and its text never use: Apple's layout tables, colour and bitmap
# glyphs, variable fonts, maths, vertical text, its drawing, naming and debugging interfaces. Its disabled
# debug messages still take each function's full name, which would stay in the wasm: they get none.
harfbuzz_leaner="-DHB_NO_AAT -DHB_NO_BITMAP -DHB_NO_COLOR -DHB_NO_VAR -DHB_NO_MATH -DHB_NO_META -DHB_NO_VERTICAL \
-DHB_NO_DRAW -DHB_NO_NAME -DHB_NO_STYLE -DHB_NO_METRICS -DHB_NO_OT_FONT_GLYPH_NAMES -DHB_NO_BUFFER_SERIALIZE \
-DHB_NO_BUFFER_MESSAGE -DHB_NO_BUFFER_VERIFY -DHB_NO_FACE_COLLECT_UNICODES -DHB_NO_LAYOUT_COLLECT_GLYPHS \
-DHB_NO_LAYOUT_FEATURE_PARAMS -DHB_NO_MMAP -DHB_NO_OPEN -DHB_NO_GETENV -DHB_NO_SETLOCALE -DHB_NO_ERRNO -DHB_NO_ATEXIT"
build harfbuzz "$(source_dir harfbuzz)" "-DCMAKE_CXX_FLAGS=-Os $harfbuzz_leaner -D__PRETTY_FUNCTION__=\\\"\\\"" \
  -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

# SVG through SDL2_image's own nanosvg, PNG through its own stb_image: no other library. "Vendored", or its
# package file asks for libpng and libjpeg even where stb_image reads them.
build sdl2-image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# WAVE and Ogg Vorbis, the page's sounds, through stb_vorbis, the decoder SDL2_mixer carries itself: Debian's
# libogg and libvorbis (or libopus and opusfile) would be two or three more libraries in the wasm for the same
# sounds. No MP3 or FLAC: the game has none.
build sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF

touch "$prefix/.complete"
echo "tessera-web: libraries built into $prefix" >&2
echo "$prefix"
