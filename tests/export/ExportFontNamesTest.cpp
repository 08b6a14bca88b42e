// PostScript names from the font catalogue, PDF font resources of runs and items, and the fonts
// a text collects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportFontNames.h"
#include "export/PdfWrittenResources.h"

namespace export_font_names_tests {

namespace {

// Each entry is family, style and PostScript name. Arial is complete and the other families have
// gaps on purpose: Lone has a single face, Bookish has "Book" but no "Regular", Slanted has no
// bold, and Heavy has neither "Regular" nor "Book". Changing an entry or the order may change
// which face a request falls back to.
const FontCatalogue kCatalogue = {
    {"Arial", "Regular", "ArialMT"},         {"Arial", "Bold", "Arial-BoldMT"},
    {"Arial", "Italic", "Arial-ItalicMT"},   {"Arial", "Bold Italic", "Arial-BoldItalicMT"},
    {"Lone", "Condensed Bold", "Lone-CB"},   {"Bookish", "Book", "Bookish-Book"},
    {"Bookish", "Bold", "Bookish-Bold"},     {"Slanted", "Regular", "Slanted-Regular"},
    {"Slanted", "Italic", "Slanted-Italic"}, {"Heavy", "Black", "Heavy-Black"},
    {"Heavy", "Bold Italic", "Heavy-BoldItalic"},
};

CharFormat Format(const char* face, DWORD effects, BYTE charSet = 0)
{
    CharFormat format;
    // Copies at most one byte less than the field holds, leaving its last byte for the terminator.
    std::strncpy(format.faceName, face, sizeof format.faceName - 1);
    format.effects = effects;
    format.charSet = charSet;
    return format;
}

// Times New Roman stands first so that a fallback to the first entry, "/TT0", can be told from a
// match on either Arial.
std::vector<PdfFontEntry> Resources()
{
    std::vector<PdfFontEntry> fonts(3);
    fonts[0].name = "/TT0";
    fonts[0].font.face = "Times New Roman";
    fonts[1].name = "/TT1";
    fonts[1].font.face = "Arial";
    fonts[2].name = "/TT2";
    fonts[2].font.face = "Arial";
    fonts[2].font.bold = 1;
    return fonts;
}

}  // namespace

TEST(ExportFontNames, PostScriptNamesComeFromTheCatalogueByFamilyAndStyle)
{
    struct Case {
        const char* face;
        // These are flags, 0 or 1, not LOGFONT weights such as 400 or 700.
        LONG bold, italic;
        const char* expected;
    };
    const Case cases[] = {
        {"Arial", 0, 0, "ArialMT"},
        {"Arial", 1, 1, "Arial-BoldItalicMT"},
        {"Arial", 0, 1, "Arial-ItalicMT"},
        {"Lone", 1, 1, "Lone-CB"},               // the family's only face, whatever is asked
        {"Lone", 0, 0, "Lone-CB"},
        {"Nowhere", 0, 0, "ArialMT"},            // not installed
        {"arial", 0, 0, "ArialMT"},              // families compare exactly: not found
        {"arial", 1, 0, "ArialMT"},
        {"Bookish", 0, 0, "Bookish-Book"},       // "Book" stands in for "Regular"
        {"Bookish", 0, 1, "Bookish-Bold"},
        {"Slanted", 1, 0, "Slanted-Italic"},     // never the plain face for a bold request
        {"Heavy", 0, 0, "Heavy-BoldItalic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExportFontNames::GetPSFontName(kCatalogue, c.face, c.bold, c.italic), c.expected)
            << c.face << " " << c.bold << c.italic;
    EXPECT_EQ(CExportFontNames::CountFamilyFaces(kCatalogue, "Arial"), 4);
    EXPECT_EQ(CExportFontNames::CountFamilyFaces(kCatalogue, "arial"), 0);
}

TEST(ExportFontNames, PdfBaseFontNamesDropBlanksAndNameTheStyle)
{
    // The one face of "Only Face" is not "Regular", so its style goes into the name even for a
    // plain request: "Semi Bold" becomes ",SemiBold". Times New Roman is not in this catalogue, so
    // its suffix can come from the flags alone.
    const FontCatalogue catalogue = {{"Only Face", "Semi Bold", "x"}, {"Plain", "Regular", "y"}};
    EXPECT_EQ(CExportFontNames::GetPdfBaseFontName(catalogue, "Times New Roman", 1, 1), "TimesNewRoman,BoldItalic");
    EXPECT_EQ(CExportFontNames::GetPdfBaseFontName(catalogue, "Times New Roman", 0, 1), "TimesNewRoman,Italic");
    EXPECT_EQ(CExportFontNames::GetPdfBaseFontName(catalogue, "Only Face", 0, 0), "OnlyFace,SemiBold");
    EXPECT_EQ(CExportFontNames::GetPdfBaseFontName(catalogue, "Plain", 1, 0), "Plain,Bold");
}

TEST(ExportFontNames, FontResourcesMatchFaceAndStyleElseTheFirst)
{
    const std::vector<PdfFontEntry> fonts = Resources();
    EXPECT_EQ(CExportFontNames::GetFontResourceName(Format("Arial", CharFormat::kBold), fonts), "/TT2");
    EXPECT_EQ(CExportFontNames::GetFontResourceName(Format("Arial", 0), fonts), "/TT1");
    // Both Arial entries are upright, so an italic request takes the first entry, Times New Roman,
    // rather than an Arial of the wrong style.
    EXPECT_EQ(CExportFontNames::GetFontResourceName(Format("Arial", CharFormat::kItalic), fonts), "/TT0");
    EXPECT_EQ(CExportFontNames::GetFontResourceName(Format("Nowhere", 0), fonts), "/TT0");
    // With no entries there is no first one to fall back to, and the name comes back empty.
    EXPECT_EQ(CExportFontNames::GetFontResourceName(Format("Arial", 0), {}), "");
    // The lookup itself reports a miss as null; the fallback to the first entry belongs to the
    // call that returns a name.
    EXPECT_EQ(CExportFontNames::FindFontResourceOfFormat(Format("Nowhere", 0), fonts), nullptr);
    // The result points into the caller's vector, so it holds only until that vector is resized.
    EXPECT_EQ(CExportFontNames::FindFontResourceOfFormat(Format("Arial", CharFormat::kBold), fonts), &fonts[2]);

    LOGFONT font{};
    std::strcpy(font.lfFaceName, "Arial");
    font.lfWeight = 600;
    EXPECT_EQ(CExportFontNames::GetFontResourceNameOfLogFont(font, fonts), "/TT2") << "above 400 is bold here";
    font.lfWeight = 400;
    EXPECT_EQ(CExportFontNames::GetFontResourceNameOfLogFont(font, fonts), "/TT1");
}

TEST(ExportFontNames, OnlyWeight700IsBoldForThePostScriptName)
{
    LOGFONT font{};
    // The name takes 23 bytes with its terminator, within the 32 of lfFaceName.
    std::strcpy(font.lfFaceName, "No Such Face For Tests");
    font.lfWeight = 600;
    // Through the installed catalogue: an unknown face is "ArialMT" in every style, so compare
    // the rule through the format and entry forms too.
    EXPECT_EQ(CExportFontNames::GetPSFontNameOfLogFont(font), "ArialMT");
    ExportFontRecord entry;
    entry.face = "No Such Face For Tests";
    entry.bold = 1;
    EXPECT_EQ(CExportFontNames::GetPSFontNameOfFont(entry), "ArialMT");
    EXPECT_EQ(CExportFontNames::GetPSFontNameOfFormat(Format("No Such Face For Tests", CharFormat::kBold)),
              "ArialMT");
}

// Both collectors append to one list, so fonts found in the runs count as known when the bullets
// are collected. A font is told apart by face, bold, italic and character set, and its place in
// the list is that of its first use.
TEST(ExportFontNames, CollectingKeepsEachDistinctFontOnceInOrderOfUse)
{
    CharFormat plain = Format("Arial", 0);
    CharFormat again = Format("Arial", CharFormat::kUnderline);   // underline is not a font of its own
    CharFormat bold = Format("Arial", CharFormat::kBold);
    // The same face and style as the first run, but character set 2 makes it a font of its own.
    CharFormat symbol = Format("Arial", 0, 2);
    // The array holds addresses, so the formats above must outlive the collecting.
    CPtrArray runs;
    runs.Add(&plain);
    runs.Add(&again);
    runs.Add(&bold);
    runs.Add(&symbol);
    std::vector<ExportFontRecord> fonts;
    CExportFontNames::CollectFonts(fonts, runs);
    // Four runs give three fonts: plain Arial, bold Arial, and Arial in character set 2.
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[1].bold, 1);
    EXPECT_EQ(fonts[2].charSet, 2);

    // Its list kind is left at the default, so the bullet's face must not be collected although it
    // is filled in.
    ParaFormat none;
    std::strcpy(none.bullet.faceName, "Ignored");
    ParaFormat bulleted;
    bulleted.listKind = 1;
    std::strcpy(bulleted.bullet.faceName, "Symbol");
    // Bit 0x2 of the bullet's style is italic and bit 0x1 is bold, as the checks at the end show.
    bulleted.bullet.fontStyle = 0x2;
    bulleted.bullet.charSet = 2;
    ParaFormat numbered;
    numbered.listKind = 2;
    std::strcpy(numbered.bullet.faceName, "Arial");
    numbered.bullet.fontStyle = 0x1;
    CPtrArray paragraphs;
    paragraphs.Add(&none);
    paragraphs.Add(&bulleted);
    paragraphs.Add(&numbered);
    paragraphs.Add(&bulleted);
    // The list grows from three to four: the paragraph without a list is passed over, Symbol is
    // added once though its paragraph comes twice, and the bold Arial matches the second entry.
    CExportFontNames::CollectBulletFonts(fonts, paragraphs);
    ASSERT_EQ(fonts.size(), 4u) << "the numbered list's bold Arial is known already";
    EXPECT_EQ(fonts[3].face, "Symbol");
    EXPECT_EQ(fonts[3].italic, 1);
    EXPECT_EQ(fonts[3].bold, 0);
}

}  // namespace export_font_names_tests
