/*
 * Maps a face name with bold and italic flags to the names an export writes: PostScript names, PDF
 * base font names and the resource names of fonts already listed. The first two kinds consult a
 * catalogue of installed fonts, and the overloads without a catalogue use the shared one. Resource
 * lookups search only the list they are given. CollectFonts and CollectBulletFonts add to a
 * caller's list, so both can fill the same one without duplicates.
 */
#include "export/ExportFontNames.h"

#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportEscapes.h"
#include "export/PdfWrittenResources.h"
#include "platform/gdi/InstalledFontNames.h"

namespace {

FontCatalogue ReadInstalledFonts()
{
    FontCatalogue catalogue;
    for (const InstalledFontName& name : ListInstalledFontNames())
        catalogue.push_back({name.family, name.style, name.psName});
    return catalogue;
}

// With book set, a "Book" face is as good as the style asked for, and whichever comes first in the
// catalogue wins.
const FontCatalogueEntry* FindFace(const FontCatalogue& catalogue, const std::string& family,
                                   const std::string& style, bool book)
{
    for (const FontCatalogueEntry& entry : catalogue)
        if (entry.family == family && (entry.style == style || (book && entry.style == "Book")))
            return &entry;
    return nullptr;
}

const FontCatalogueEntry* FindFamily(const FontCatalogue& catalogue, const std::string& family)
{
    for (const FontCatalogueEntry& entry : catalogue)
        if (entry.family == family)
            return &entry;
    return nullptr;
}

// The array's size bounds the search, so a name that fills it without a closing zero isn't read
// past its end.
std::string FaceOf(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }

std::string WithoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

const PdfFontEntry* FindEntry(const std::vector<PdfFontEntry>& fonts, const std::string& face, bool bold, bool italic)
{
    for (const PdfFontEntry& e : fonts)
        if (e.font.face == face && (e.font.italic != 0) == italic && (e.font.bold != 0) == bold)
            return &e;
    return nullptr;
}

// Falls back to the first font of the list when the face isn't there, so the result is empty only
// if the list is empty or the chosen entry has no name.
std::string FindResource(const std::vector<PdfFontEntry>& fonts, const std::string& face, bool bold, bool italic)
{
    if (const PdfFontEntry* e = FindEntry(fonts, face, bold, italic))
        return e->name;
    return fonts.empty() ? std::string() : fonts.front().name;
}

// Fonts keep the order in which they were first met.
void AddFont(std::vector<ExportFontRecord>& fonts, const ExportFontRecord& font)
{
    for (const ExportFontRecord& known : fonts)
        if (known == font)
            return;
    fonts.push_back(font);
}

}  // namespace

const FontCatalogue& CExportFontNames::InstalledCatalogue()
{
    // Read at the first call and kept until the program ends, so fonts installed later don't
    // appear in it.
    static const FontCatalogue catalogue = ReadInstalledFonts();
    return catalogue;
}

std::string CExportFontNames::GetPSFontName(const std::string& face, LONG bold, LONG italic)
{
    return GetPSFontName(InstalledCatalogue(), face, bold, italic);
}

std::string CExportFontNames::GetPSFontName(const FontCatalogue& catalogue, const std::string& face, LONG bold,
                                            LONG italic)
{
    // A family with a single face gives that face whatever bold and italic say. The count of 1
    // also guarantees that FindFamily doesn't return null.
    if (CountFamilyFaces(catalogue, face) == 1)
        return CExportEscapes::EscapeName(FindFamily(catalogue, face)->psName);
    const std::string wanted = bold && italic ? "Bold Italic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    // A plain face never stands in for a bold or italic one.
    const FontCatalogueEntry* found = FindFace(catalogue, face, wanted, wanted == "Regular");
    // Tried in this order, and only until one is found. In a family of Regular and Bold, a request
    // for italic finds no "Italic" and ends at Bold. A family of just Light and Medium matches
    // nothing and gives "ArialMT".
    for (const char* fallback : {"Bold", "Bold Italic", "Italic"})
        if (found == nullptr)
            found = FindFace(catalogue, face, fallback, false);
    return found ? CExportEscapes::EscapeName(found->psName) : "ArialMT";
}

std::string CExportFontNames::GetPSFontNameOfFormat(const CharFormat& format)
{
    return GetPSFontName(FaceOf(format.faceName, sizeof format.faceName), format.effects & CharFormat::kBold,
                         format.effects & CharFormat::kItalic);
}

std::string CExportFontNames::GetPSFontNameOfLogFont(const LOGFONT& font)
{
    return GetPSFontName(FaceOf(font.lfFaceName, sizeof font.lfFaceName), font.lfWeight == 700, font.lfItalic);
}

std::string CExportFontNames::GetPSFontNameOfFont(const ExportFontRecord& font)
{
    return GetPSFontName(font.face, font.bold, font.italic);
}

int CExportFontNames::CountFamilyFaces(const FontCatalogue& catalogue, const std::string& face)
{
    int count = 0;
    for (const FontCatalogueEntry& entry : catalogue)
        count += entry.family == face ? 1 : 0;
    return count;
}

std::string CExportFontNames::GetPdfBaseFontName(const FontCatalogue& catalogue, const std::string& face, LONG bold,
                                                 LONG italic)
{
    // The comma before the style is a regular name byte and passes unchanged; bytes outside ASCII
    // in the face name become # escapes.
    return CExportEscapes::EscapeName(GetPlainPdfBaseFontName(catalogue, face, bold, italic));
}

std::string CExportFontNames::GetPlainPdfBaseFontName(const FontCatalogue& catalogue, const std::string& face,
                                                      LONG bold, LONG italic)
{
    std::string name = WithoutBlanks(face);
    // The only face of a family is named by its own style, and the flags are ignored: "Light
    // Oblique" adds ",LightOblique". A lone Regular or Normal face goes on to the flags below.
    if (CountFamilyFaces(catalogue, face) == 1) {
        const std::string& style = FindFamily(catalogue, face)->style;
        if (style != "Regular" && style != "Normal")
            return name + "," + WithoutBlanks(style);
    }
    // "Times New Roman" in a family of several faces, with both flags set, gives
    // "TimesNewRoman,BoldItalic"; with neither flag the name stays bare.
    if (bold && italic)
        name += ",BoldItalic";
    else if (bold)
        name += ",Bold";
    else if (italic)
        name += ",Italic";
    return name;
}

std::string CExportFontNames::GetFontResourceName(const CharFormat& format, const std::vector<PdfFontEntry>& fonts)
{
    return FindResource(fonts, FaceOf(format.faceName, sizeof format.faceName),
                        (format.effects & CharFormat::kBold) != 0, (format.effects & CharFormat::kItalic) != 0);
}

std::string CExportFontNames::GetFontResourceNameOfLogFont(const LOGFONT& font, const std::vector<PdfFontEntry>& fonts)
{
    return FindResource(fonts, FaceOf(font.lfFaceName, sizeof font.lfFaceName), font.lfWeight > 400,
                        font.lfItalic != 0);
}

// Unlike GetFontResourceName this has no fallback: null tells the caller that the list lacks this
// exact face and style. The pointer refers into the list, so it holds only while the list is
// unchanged.
const PdfFontEntry* CExportFontNames::FindFontResourceOfFormat(const CharFormat& format,
                                                              const std::vector<PdfFontEntry>& fonts)
{
    return FindEntry(fonts, FaceOf(format.faceName, sizeof format.faceName), (format.effects & CharFormat::kBold) != 0,
                     (format.effects & CharFormat::kItalic) != 0);
}

void CExportFontNames::CollectFonts(std::vector<ExportFontRecord>& fonts, const CPtrArray& runs)
{
    for (INT_PTR i = 0; i < runs.GetSize(); ++i) {
        const CharFormat& run = *static_cast<const CharFormat*>(runs.GetAt(i));
        ExportFontRecord font;
        font.face = FaceOf(run.faceName, sizeof run.faceName);
        // The flags are reduced to 0 or 1, so that equal styles compare equal in AddFont, also
        // against the records made from bullets.
        font.italic = (run.effects & CharFormat::kItalic) ? 1 : 0;
        font.bold = (run.effects & CharFormat::kBold) ? 1 : 0;
        font.charSet = run.charSet;
        font.pitchAndFamily = run.pitchAndFamily;
        AddFont(fonts, font);
    }
}

void CExportFontNames::CollectBulletFonts(std::vector<ExportFontRecord>& fonts, const CPtrArray& paragraphs)
{
    for (INT_PTR i = 0; i < paragraphs.GetSize(); ++i) {
        const ParaFormat& para = *static_cast<const ParaFormat*>(paragraphs.GetAt(i));
        // Paragraphs of list kind 0 add no font, even if their bullet format names a face.
        if (para.listKind == 0)
            continue;
        const BulletFormat& bullet = para.bullet;
        ExportFontRecord font;
        font.face = FaceOf(bullet.faceName, sizeof bullet.faceName);
        // Bit 0 is bold and bit 1 italic, so a fontStyle of 3 sets both.
        font.bold = (bullet.fontStyle & 0x1) ? 1 : 0;
        font.italic = (bullet.fontStyle & 0x2) ? 1 : 0;
        font.charSet = bullet.charSet;
        font.pitchAndFamily = bullet.pitchAndFamily;
        AddFont(fonts, font);
    }
}
