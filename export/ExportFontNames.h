// Font names for vector export: PostScript names of installed faces for Illustrator and EPS
// files, the PDF font resources that name a run's or an item's font, and the distinct fonts a
// text uses.
#pragma once

#include <string>
#include <vector>

#include "export/ExportResourceTable.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

struct CharFormat;
struct PdfFontEntry;

// One installed font file of the catalogue.
struct FontCatalogueEntry {
    std::string family;
    std::string style;           // "Regular", "Bold", "Italic", "Bold Italic", "Book", ...
    std::string psName;
};
typedef std::vector<FontCatalogueEntry> FontCatalogue;

class CExportFontNames {
public:
    // The installed fonts, read once.
    static const FontCatalogue& InstalledCatalogue();

    // The family's only face whatever the style; else the face of the wanted style ("Book"
    // standing in for "Regular"), then the family's "Bold", "Bold Italic" and "Italic" faces, in
    // that order; "ArialMT" for a family that is not installed. Families compare exactly. The
    // name comes escaped (CExportEscapes::EscapeName), ready to follow a slash.
    static std::string GetPSFontName(const std::string& face, LONG bold, LONG italic);
    static std::string GetPSFontName(const FontCatalogue& catalogue, const std::string& face, LONG bold,
                                     LONG italic);
    static std::string GetPSFontNameOfFormat(const CharFormat& format);
    // Bold is a weight of exactly 700 here.
    static std::string GetPSFontNameOfLogFont(const LOGFONT& font);
    static std::string GetPSFontNameOfFont(const ExportFontRecord& font);
    static int CountFamilyFaces(const FontCatalogue& catalogue, const std::string& face);
    // A PDF base-font name: the face without blanks and ",Bold", ",Italic" or ",BoldItalic"; a
    // family of one face that is neither "Regular" nor "Normal" takes that face's style instead.
    // The face is the document's own text, so the name comes escaped, ready to follow a slash.
    static std::string GetPdfBaseFontName(const FontCatalogue& catalogue, const std::string& face, LONG bold,
                                          LONG italic);

    // The resource of the same face, italic and bold, else the first resource; empty without any.
    static std::string GetFontResourceName(const CharFormat& format, const std::vector<PdfFontEntry>& fonts);
    // Bold is a weight above 400 here.
    static std::string GetFontResourceNameOfLogFont(const LOGFONT& font, const std::vector<PdfFontEntry>& fonts);
    static const PdfFontEntry* FindFontResourceOfFormat(const CharFormat& format,
                                                        const std::vector<PdfFontEntry>& fonts);

    // Appends the fonts of the runs (CharFormat*) the list does not hold yet, in order of use.
    static void CollectFonts(std::vector<ExportFontRecord>& fonts, const CPtrArray& runs);
    // The same for the bullet and number fonts of the list paragraphs (ParaFormat*).
    static void CollectBulletFonts(std::vector<ExportFontRecord>& fonts, const CPtrArray& paragraphs);

private:
    static std::string GetPlainPdfBaseFontName(const FontCatalogue& catalogue, const std::string& face, LONG bold,
                                               LONG italic);
};
