// The image XObjects of a PDF file: linked pictures and the fills PDF cannot draw as vectors
// (patterns, textures, picture fills, the gradients no shading expresses), each written as
// 8-bit RGB samples in a length object and an image object, as a JPEG stream, deflated, or
// plain, as the settings ask.
#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/Afx.h"

class CExportContext;
class CSharedDib;
class CTelvaDoc;
struct FillRecord;
struct PdfExportSettings;
struct PdfImageEntry;

class CPdfImageWriter {
public:
    // The fill drawn over the area (twips) into a new picture at the export's resolution: 300
    // dots per inch for a "Print" target, else the screen's. A picture fill gives its picture,
    // from the document's cache when it is there. Null for the fills that need no picture, or
    // when it cannot be made.
    static std::unique_ptr<CSharedDib, void (*)(CSharedDib*)> RenderFillBitmap(CTelvaDoc& doc,
                                                                                const PdfExportSettings& settings,
                                                                                const CRect& area,
                                                                                const FillRecord& fill);
    // The samples of a picture, red, green, blue, rows in the order the bitmap stores them
    // (bottom row first for a bottom-up bitmap, as the page's placement matrices expect).
    // False when the picture has no readable pixels.
    static bool ReadSamples(const CSharedDib& picture, std::vector<BYTE>& samples, int& width, int& height);

    // Writes the length object (number - 1) and the image object of the entry, and stores the
    // picture's pixel size in it. Both objects are always written: a picture that cannot be
    // had becomes one white sample, and a failed JPEG or deflate falls back to plain samples.
    static void Write(CExportContext& context, CTelvaDoc& doc, PdfImageEntry& entry);
};
