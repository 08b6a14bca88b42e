/*
 * Maps the name of a fuzz target to its entry function through one constant table, which
 * FindFuzzTarget searches from top to bottom.
 */
#include "tools/fuzz/FuzzTargets.h"

#include <cstring>

namespace {

// A new target needs a row here besides its declaration in the header, or the lookup gives null
// for it.
const FuzzTargetEntry kTargets[] = {
    {"archive", FuzzArchive},
    {"document", FuzzDocument},
    {"drawing", FuzzDrawing},
    {"compound_file", FuzzCompoundFile},
    {"dib", FuzzDib},
    {"ole_picture", FuzzOlePicture},
    {"startup_picture", FuzzStartupPicture},
    {"gradient_presets", FuzzGradientPresets},
    {"word_list", FuzzWordList},
    {"tips", FuzzTips},
    {"clipboard", FuzzClipboard},
    // the BMP, GIF and PCX codecs
    {"bmp", FuzzBmp},
    {"gif", FuzzGif},
    {"pcx", FuzzPcx},
    {"png", FuzzPng},
    {"jpeg", FuzzJpeg},
    {"tiff", FuzzTiff},
    {"targa", FuzzTarga},
    {"boolean", FuzzBoolean},
    {"font_program", FuzzFontProgram},
    {"font_names", FuzzFontNames},
    {"export_strings", FuzzExportStrings},
    {"package", FuzzPackage},
    {"uri_list", FuzzUriList},
    {"text_block_clipboard", FuzzTextBlockClipboard},
    {"artistic_clipboard", FuzzArtisticClipboard},
    {"glyph_outline", FuzzGlyphOutline},
    {"table_clipboard", FuzzTableClipboard},
    {"symbol_file", FuzzSymbolFile},
};

}  // namespace

const FuzzTargetEntry* FindFuzzTarget(const char* name)
{
    // Names are compared whole and with case, so "Bmp" or "bm" finds nothing. The pointer returned
    // points into the static table, so it stays valid and must not be freed.
    for (const FuzzTargetEntry& target : kTargets)
        if (std::strcmp(target.name, name) == 0)
            return &target;
    return nullptr;
}
