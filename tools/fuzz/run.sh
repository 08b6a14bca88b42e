#!/usr/bin/env bash
# Builds one fuzz target under the sanitizers (in build-fuzz/) and fuzzes it for SECONDS with
# leak detection on, starting from its corpus, tests/data/fuzz/<target>/ (left unchanged: new
# inputs gather in build-fuzz/corpus/<target>/, and inputs that found a fault are written to
# build-fuzz/faults/<target>/ to be kept in the corpus once mended).
#
#   tools/fuzz/run.sh TARGET SECONDS [libFuzzer options...]
#   tools/fuzz/run.sh --build-only
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
targets="archive document compound_file dib ole_picture startup_picture gradient_presets word_list tips clipboard"
# The BMP, GIF and PCX codecs.
targets="$targets bmp gif pcx"
targets="$targets png jpeg tiff targa"
# A loaded document drawn and clicked in a real view.
targets="$targets drawing"
# The boolean engine on any outlines a document may hold.
targets="$targets boolean"
# The font programs a PDF export embeds.
targets="$targets font_program font_names"
# Document text in exported string literals, names and point text.
targets="$targets export_strings"
# Embedded files: their record in the item's storage, and the file lists of drops and pastes.
targets="$targets package uri_list"
# A text block's "Text Object" data.
targets="$targets text_block_clipboard"
# Artistic text's "Artistic Text Object" data.
targets="$targets artistic_clipboard glyph_outline"
# A table's "Table Object" block of cells.
targets="$targets table_clipboard"
# The symbol library's group files.
targets="$targets symbol_file"
if [ $# -lt 1 ] || { [ "$1" != "--build-only" ] && [ $# -lt 2 ]; }; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]   (targets: $targets)" >&2
  exit 2
fi
target="$1"
if [ "$target" != "--build-only" ] && ! grep -qw -- "$target" <<<"$targets"; then
  echo "no fuzz target \"$target\" (targets: $targets)" >&2
  exit 2
fi

"$here/tools/install-deps.sh" --fuzz
build="$here/build-fuzz"
# One build at a time: several runs may start together.
exec 9>"$here/.build-fuzz.lock"
flock 9
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLOMARK_FUZZ=ON
fi
if [ "$target" = "--build-only" ]; then
  cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}"
  exit 0
fi
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}" --target "quillomark-fuzz-$target"
flock -u 9

seconds="$2"
shift 2
corpus="$build/corpus/$target"
faults="$build/faults/$target"
mkdir -p "$corpus" "$faults"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tools/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The readers of archives get the dictionary of the stored class names.
dict=()
case "$target" in
  archive|document|drawing|clipboard) dict=(-dict="$here/tools/fuzz/archive.dict") ;;
esac
cd "$build"
exec "$build/tools/fuzz/quillomark-fuzz-$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
  -artifact_prefix="$faults/" -print_final_stats=1 "${dict[@]}" "$@" "$corpus" "$here/tests/data/fuzz/$target"
