#!/usr/bin/env bash
# Remakes the seed inputs of the fuzz corpus, tests/data/fuzz/<target>/seed-*, with the
# program's own writers (the ordinary build's quillomark-fuzz-seeds and quillomark-data),
# writing over the seeds of the same names. Seeds made by other tools (the picture codecs'
# ImageMagick files, hand-made records) and inputs that found faults are left as they are.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$here/build"
corpus="$here/tests/data/fuzz"
cmake --build "$build" -j 4 --target quillomark-fuzz-seeds quillomark-data
"$build/tools/fuzz/quillomark-fuzz-seeds" "$corpus"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Resources" "$corpus/gradient_presets" "$corpus/word_list" "$corpus/tips" \
         "$corpus/startup_picture" "$corpus/compound_file" "$corpus/document"
printf 'apple\nbanana\ncaf\xc3\xa9\nzebra\n' > "$scratch/words.txt"
QT_QPA_PLATFORM=offscreen "$build/data/quillomark-data" "$scratch" "$scratch/words.txt" >/dev/null
cp "$scratch/Resources/Gradient Preset.dat" "$corpus/gradient_presets/seed-presets.dat"
cp "$scratch/wlb.dat" "$corpus/word_list/seed-words.dat"
# Enough words to split the dictionary's root node, and a few that differ only in case.
mkdir -p "$scratch/split/Resources"
{ for a in {a..l}; do for b in {a..z}; do printf 'w%s%s\n' "$a" "$b"; done; done; printf 'Cat\ncat\nCAT\n'; } \
    > "$scratch/split/words.txt"
QT_QPA_PLATFORM=offscreen "$build/data/quillomark-data" "$scratch/split" "$scratch/split/words.txt" >/dev/null
cp "$scratch/split/wlb.dat" "$corpus/word_list/seed-split.dat"
cp "$scratch/startup.bmp" "$corpus/startup_picture/seed-startup.bmp"
cp "$scratch/Templates/Flyers/Flyer.qmk" "$corpus/compound_file/seed-template.qmk"
cp "$here/data/tips.txt" "$corpus/tips/seed-tips.txt"
{ printf '\xff\xfe'; iconv -f CP1252 -t UTF-16LE "$here/data/tips.txt"; } > "$corpus/tips/seed-tips-utf16.txt"
/usr/bin/python3 - "$corpus/compound_file/seed-template.qmk" "$corpus/document/seed-template.contents" <<'PY'
import sys, olefile
with olefile.OleFileIO(sys.argv[1]) as ole, open(sys.argv[2], "wb") as out:
    out.write(ole.openstream("Contents").read())
PY
# The drawing target opens documents too: it starts from the same seeds.
mkdir -p "$corpus/drawing"
for seed in "$corpus"/document/seed-*; do cp "$seed" "$corpus/drawing/"; done
echo "seeds written to $corpus"
