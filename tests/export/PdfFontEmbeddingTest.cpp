// Fonts embedded in PDF exports: every face a page's text uses goes into the file, cut down to
// the glyphs the file shows, and qpdf, pdffonts and pdftotext read it back; the subsetter
// refuses damaged font files instead of reading past them.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "commands/TelvaView.h"
#include "export/PdfDocumentWriter.h"
#include "export/PdfFontWriter.h"
#include "export/PdfShownText.h"
#include "export/TrueTypeSubsetter.h"
#include "model/Page.h"
#include "platform/gdi/mfc/DC.h"
#include "model/TelvaDoc.h"
#include "tests/export/BulletTextObject.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace pdf_font_embedding_tests {

using namespace PdfTest;

namespace {

// Exercises font embedding from both ends. The fixture's tests put words into a document, export
// it to a string with embedding switched on, then run the PDF tools on a temporary copy or look up
// numbered objects in the text. The remaining tests call the pieces directly: the font writer that
// measures a face and holds its program, the scanner that collects the codes shown per font, and
// the subsetter that turns codes into glyph ids and cuts the program down. Expected names, types
// and glyphs come from the fonts installed on the machine, so results depend on that set of faces.
PdfExportSettings EmbeddingSettings()
{
    PdfExportSettings settings = PlainSettings();
    settings.embedAllFonts = 1;
    return settings;
}

// The whole program of the installed face that the platform picks for the name.
std::string FontFileOf(const char* face) { return CPdfFontWriter::ReadFontFile(face, false); }

// The set drops order and repeats, so "ab" and "aba" compare equal. Storing as unsigned char keeps
// a byte such as 0xE9 at 233 where plain char is signed.
std::set<unsigned char> CodesOf(const std::string& text) { return std::set<unsigned char>(text.begin(), text.end()); }

// GoogleTest builds a new fixture, and so a new window and document, for each test; a test that
// loops over cases has to reset the document itself.
class PdfFontEmbeddingTest : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    // Places one word in a box 1440 high. A caller that adds a second word passes a lower top so
    // that the boxes do not overlap: the default box ends at 2880.
    void AddWord(const std::string& word, const char* face, LONG top = 1440)
    {
        window.doc->Add(new CBulletTextObject(CRect(1440, top, 9000, top + 1440), word, face, -480, RGB(0, 0, 0)));
    }
    std::string Export(const PdfExportSettings& settings = EmbeddingSettings())
    {
        return PdfTest::Export(*window.doc, window.view, settings);
    }
    ViewWindow window;
};

}  // namespace

TEST_F(PdfFontEmbeddingTest, EachFaceIsEmbeddedAndItsWordReadsBack)
{
    // A TrueType face under a stand-in name, TrueType faces under their own names and styles,
    // and faces whose outlines are CFF.
    struct Case {
        const char* face;
        const char* word;
        const char* type;
    };
    // The type column is what pdffonts reports for the embedded program: Helvetica and Courier
    // resolve to CFF outlines here, which it lists as Type 1C, and so take a different path from
    // the TrueType faces.
    const Case cases[] = {
        {"Times New Roman", "Quillomark", "TrueType"},
        {"Liberation Sans", "Vector", "TrueType"},
        {"DejaVu Serif", "Pages", "TrueType"},
        {"Helvetica", "Layout", "Type 1C"},
        {"Courier", "Frames", "Type 1C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Empties the document again before the next face. Without it the words of earlier cases
        // would stay, and pdffonts would list more than the one font counted below.
        SetUp();
        AddWord(c.word, c.face);
        const std::string pdf = Export();
        ExpectQpdfClean(pdf, "face");
        const std::string path = WriteTemp("face.pdf", pdf);
        std::string fonts;
        ASSERT_EQ(PdfTest::Run("pdffonts '" + path + "'", fonts), 0) << fonts;
        EXPECT_NE(fonts.find(c.type), std::string::npos) << fonts;
        // One font: the header, the rule and one line that says it is embedded.
        EXPECT_EQ(CountOf(fonts, "\n"), 3) << fonts;
        // In the pdffonts table the column after the encoding is "emb", so the first yes after
        // WinAnsi means the program is in the file.
        EXPECT_TRUE(std::regex_search(fonts, std::regex("WinAnsi +yes "))) << fonts;
        std::string text;
        ASSERT_EQ(PdfTest::Run("pdftotext '" + path + "' -", text), 0) << text;
        EXPECT_NE(text.find(c.word), std::string::npos) << text;
    }
}

TEST_F(PdfFontEmbeddingTest, AnEmbeddedTrueTypeFaceIsASubsetUnderATaggedName)
{
    AddWord("Hello", "Times New Roman");
    const std::string pdf = Export();
    ExpectQpdfClean(pdf, "subset");
    // For this one-page, one-font document the font dictionary is object 4 and its descriptor
    // object 5. A change in the order in which the writer hands out object numbers has to be
    // followed here.
    const std::string font = ObjectText(pdf, 4);
    const size_t base = font.find("/BaseFont /");
    ASSERT_NE(base, std::string::npos) << font;
    // "/BaseFont /" is 11 characters long, so the name starts at base + 11 and runs to the end of
    // that line.
    const std::string name = font.substr(base + 11, font.find('\n', base) - base - 11);
    // Six capitals, a plus and the name of the program that stands in for the face.
    ASSERT_GT(name.size(), 7u) << name;
    for (size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(name[i] >= 'A' && name[i] <= 'Z') << name;
    EXPECT_EQ(name.substr(6), "+" + CTrueTypeSubsetter::PostScriptName(FontFileOf("Times New Roman"))) << name;
    // The descriptor must carry the same tagged name as the font dictionary, or a reader could not
    // match the two.
    EXPECT_NE(ObjectText(pdf, 5).find("/FontName /" + name + "\n"), std::string::npos);
    std::string fonts;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + WriteTemp("subset.pdf", pdf) + "'", fonts), 0) << fonts;
    // The second yes is the "sub" column: pdffonts recognises a subset by the tag in front of the
    // name.
    EXPECT_TRUE(std::regex_search(fonts, std::regex("TrueType +WinAnsi +yes yes "))) << fonts;
    // The whole face deflates to about 95 KB; its subset is a small part of that.
    EXPECT_LT(pdf.size(), 15000u);
}

TEST_F(PdfFontEmbeddingTest, ASubsetHoldsTheGlyphsOfEveryPageThatUsesTheFont)
{
    // The font is written with the first page but must draw the second page's letters too.
    AddWord("abc", "Liberation Serif");
    const CRect r = static_cast<CPage*>(window.doc->m_pages[0])->GetRect();
    auto* second = new CPage(r.left, r.top, r.right, r.bottom);
    // Shares no letter with the first page, so a subset made from the first page's codes alone
    // would lack all three glyphs.
    second->Add(new CBulletTextObject(CRect(1440, 1440, 9000, 2880), "XYZ", "Liberation Serif", -1440, 0));
    window.doc->m_pages.Add(second);
    const std::string pdf = Export();
    ExpectQpdfClean(pdf, "two-pages");
    EXPECT_EQ(CountOf(pdf, "/FontFile2 "), 1);
    const std::string path = WriteTemp("two-pages.pdf", pdf);
    const std::string base = ::testing::TempDir() + "two-pages-2";
    std::string out;
    // Renders page 2 by itself; with -singlefile the output is named base.ppm, without a page
    // number.
    ASSERT_EQ(PdfTest::Run("pdftoppm -f 2 -l 2 -singlefile -r 36 '" + path + "' '" + base + "'", out), 0) << out;
    const Picture page = ReadPpm(base + ".ppm");
    ASSERT_GT(page.width, 0);
    // Text extraction would not notice missing outlines, because it works from the codes. Counting
    // inked pixels does: a glyph without an outline leaves the page blank.
    EXPECT_GT(InkedShare(page), 0.002);
}

TEST_F(PdfFontEmbeddingTest, CompressedPagesWithMarksEmbedEveryFaceOnce)
{
    AddWord("Serif", "Liberation Serif");
    AddWord("Sans", "Helvetica", 4320);
    const CRect r = static_cast<CPage*>(window.doc->m_pages[0])->GetRect();
    auto* second = new CPage(r.left, r.top, r.right, r.bottom);
    // Uses the first page's serif face again, so a font written once per page instead of once per
    // document would raise the counts below.
    second->Add(new CBulletTextObject(CRect(1440, 1440, 9000, 2880), "Again", "Liberation Serif", -480, 0));
    window.doc->m_pages.Add(second);
    PdfExportSettings settings = EmbeddingSettings();
    settings.compressTextAndLineArt = 1;
    settings.includeMarksAndBleeds = 1;
    const std::string pdf = Export(settings);
    ExpectQpdfClean(pdf, "marks-compressed");
    const std::string path = WriteTemp("marks-compressed.pdf", pdf);
    std::string fonts;
    // Five lines are expected: the header, the rule and three fonts.
    ASSERT_EQ(PdfTest::Run("pdffonts '" + path + "'", fonts), 0) << fonts;
    // The two faces and the marks' face, each listed once and embedded.
    EXPECT_EQ(CountOf(fonts, "\n"), 5) << fonts;
    EXPECT_EQ(CountOf(fonts, "WinAnsi"), 3) << fonts;
    // Kept in a named variable because sregex_iterator holds a pointer to the expression, which
    // must outlive the iteration.
    const std::regex embedded("WinAnsi +yes ");
    // The default-constructed iterator marks the end, so the distance is the number of matches.
    // Equal to the count of WinAnsi above, it shows that no listed font is left unembedded.
    EXPECT_EQ(std::distance(std::sregex_iterator(fonts.begin(), fonts.end(), embedded), std::sregex_iterator()), 3)
        << fonts;
    std::string text;
    ASSERT_EQ(PdfTest::Run("pdftotext '" + path + "' -", text), 0) << text;
    for (const char* word : {"Serif", "Sans", "Again"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
}

TEST_F(PdfFontEmbeddingTest, ASymbolFaceDrawsItsOwnGlyphs)
{
    // The face's outlines are CFF; its codes are those of its own encoding, not WinAnsi's.
    window.doc->Add(new CBulletTextObject(CRect(1440, 1440, 9000, 2880), "abg", "Symbol", -1440, 0));
    // The object just added is the tail of the current page's list. Its character set becomes 2,
    // SYMBOL_CHARSET in Windows, and this must happen before the export reads the font.
    static_cast<CBulletTextObject*>(window.doc->GetCurrentPage()->m_objects.GetTail())->m_item.font.lfCharSet = 2;
    const std::string pdf = Export();
    ExpectQpdfClean(pdf, "symbol");
    const std::string path = WriteTemp("symbol.pdf", pdf);
    std::string fonts;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + path + "'", fonts), 0) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex("Type 1C .* yes "))) << fonts;
    // The bytes name the face's own glyphs: letters are Greek, 0xB7 is its bullet.
    const std::string font = ObjectText(pdf, 4);
    EXPECT_NE(font.find("/Encoding << /Differences [ 32 /space "), std::string::npos) << font;
    // Codes 97, 98 and 99 in a row. The text shows a, b and g but not c, so /chi here means the
    // array also names codes the page does not use.
    EXPECT_NE(font.find(" /alpha /beta /chi "), std::string::npos) << font;
    EXPECT_NE(font.find(" /bullet "), std::string::npos) << font;
    const std::string base = ::testing::TempDir() + "symbol";
    std::string out;
    ASSERT_EQ(PdfTest::Run("pdftoppm -singlefile -r 36 '" + path + "' '" + base + "'", out), 0) << out;
    EXPECT_GT(InkedShare(ReadPpm(base + ".ppm")), 0.002);
}

TEST(PdfFontWriter, ABoldItalicFaceIsNamedAndEmbeddedInThatStyle)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The second argument turns embedding on; the plain writer further down passes false for
    // comparison.
    CPdfFontWriter writer(&dc, true);
    struct Case {
        LONG bold, italic;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "LiberationSerif"},
        {1, 0, "LiberationSerif-Bold"},
        {0, 1, "LiberationSerif-Italic"},
        {1, 1, "LiberationSerif-BoldItalic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportFontRecord font;
        font.face = "Liberation Serif";
        font.bold = c.bold;
        font.italic = c.italic;
        // The reference is still used after the GetFontEmbedMode call below, so that call must
        // leave the measured entry in place.
        const CPdfFontWriter::MeasuredFont& measured = writer.Measure(font);
        EXPECT_EQ(writer.GetFontEmbedMode(font), 4);
        EXPECT_EQ(CPdfFontWriter::GetBaseFontName(font, measured), c.name);
        // The name is also read from inside the program, which shows that the file of the right
        // style was loaded and not the regular one under a styled name.
        EXPECT_EQ(CTrueTypeSubsetter::PostScriptName(measured.program), c.name);
    }
    // Without embedding nothing is read and every font takes two objects.
    CPdfFontWriter plain(&dc, false);
    ExportFontRecord font;
    font.face = "Liberation Serif";
    EXPECT_EQ(plain.GetFontEmbedMode(font), 2);
    EXPECT_TRUE(plain.Measure(font).program.empty());
}

TEST(PdfShownText, TheCodesEachFontShowsAreReadFromTheOperators)
{
    struct Case {
        const char* name;
        std::string stream;
        // False when the scanner cannot account for all the text shown; the codes are then not
        // compared.
        bool complete;
        std::string tt0, tt1;
    };
    // Some results worth tracing: in "saved and restored", q keeps TT0 while TT1 shows x, and Q
    // brings TT0 back for y. In "hex", spaces are skipped and the odd last digit is padded with
    // zero, so 4 becomes 0x40, "@". In "escapes", octal 101 is "A". In "array", the -20 is spacing
    // and adds no code. In "comment", the text after % up to the line end does not count as shown.
    const Case cases[] = {
        {"show", "BT /TT0 1 Tf (ab) Tj ET", true, "ab", ""},
        {"array", "BT /TT0 12 Tf [(a) -20 (b)] TJ ET", true, "ab", ""},
        {"quotes", "/TT0 1 Tf (c) ' 1 2 (d) \"", true, "cd", ""},
        {"saved and restored", "/TT0 1 Tf q /TT1 1 Tf (x) Tj Q (y) Tj", true, "y", "x"},
        {"escapes", "/TT0 1 Tf (\\101\\(\\)\\n\\\\) Tj", true, "A()\n\\", ""},
        {"nested parentheses", "/TT0 1 Tf (f(g)h) Tj", true, "f(g)h", ""},
        {"hex", "/TT0 1 Tf <41 42 4> Tj", true, std::string("AB@"), ""},
        {"marked content", "/PointText << /Matrix [1 0 0 1 2 3] /Vertical false >> BDC\n/TT1 1 Tf (z) Tj EMC",
         true, "", "z"},
        {"comment", "% (no) Tj\n/TT0 1 Tf (k) Tj", true, "k", ""},
        {"no font chosen", "BT (a) Tj ET", false, "", ""},
        {"inline image", "/TT0 1 Tf BI /W 1 /H 1 ID \xff EI (a) Tj", false, "", ""},
        {"unterminated", "/TT0 1 Tf (abc", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPdfShownText shown;
        shown.Scan(c.stream.data(), c.stream.size());
        EXPECT_EQ(shown.IsComplete(), c.complete);
        if (!c.complete)
            continue;
        EXPECT_EQ(shown.CodesOf("/TT0"), CodesOf(c.tt0));
        EXPECT_EQ(shown.CodesOf("/TT1"), CodesOf(c.tt1));
    }
}

TEST(TrueTypeSubsetter, ASubsetKeepsTheGlyphIdsAndOutlinesOfItsCodes)
{
    const std::string whole = FontFileOf("Liberation Serif");
    ASSERT_EQ(CTrueTypeSubsetter::KindOf(whole), CTrueTypeSubsetter::kTrueType);
    // The last byte, 0xE9, is an accented e in WinAnsi. Such a glyph may be composite, and then
    // its component glyphs must be in the set as well.
    const std::set<unsigned> glyphs = CTrueTypeSubsetter::GlyphsOfCodes(whole, CodesOf("Aa\xE9"));
    // .notdef, three letters and, for the accented one, perhaps its parts.
    ASSERT_GE(glyphs.size(), 4u);
    EXPECT_EQ(*glyphs.begin(), 0u);
    std::string subset;
    ASSERT_TRUE(CTrueTypeSubsetter::Subset(whole, glyphs, subset));
    EXPECT_LT(subset.size(), whole.size() / 3);
    EXPECT_EQ(CTrueTypeSubsetter::KindOf(subset), CTrueTypeSubsetter::kTrueType);
    // The cmap is kept, so the same codes reach the same glyphs; the name stays.
    EXPECT_EQ(CTrueTypeSubsetter::GlyphsOfCodes(subset, CodesOf("Aa\xE9")), glyphs);
    EXPECT_EQ(CTrueTypeSubsetter::PostScriptName(subset), CTrueTypeSubsetter::PostScriptName(whole));
    // A subset of the subset with the same glyphs is the same file: nothing was lost.
    std::string again;
    ASSERT_TRUE(CTrueTypeSubsetter::Subset(subset, glyphs, again));
    EXPECT_EQ(again, subset);
    // A face whose only cmap is Macintosh's is shown through names and Mac Roman codes: it is
    // not cut down.
    std::string macOnly = whole;
    // The table count is a big-endian 16-bit number at offset 4. The directory follows at 12, with
    // 16 bytes per table: tag, checksum, offset and length, four bytes each.
    const unsigned tables = (static_cast<unsigned char>(whole[4]) << 8) | static_cast<unsigned char>(whole[5]);
    for (unsigned i = 0; i < tables; ++i) {
        if (whole.compare(12 + 16 * i, 4, "cmap") != 0)
            continue;
        // Widens the byte to size_t before it is shifted, so a high byte moved up by 24 bits
        // cannot overflow an int.
        auto at = [&](size_t k) { return static_cast<size_t>(static_cast<unsigned char>(whole[k])); };
        const size_t cmap = (at(20 + 16 * i) << 24) | (at(21 + 16 * i) << 16) | (at(22 + 16 * i) << 8) | at(23 + 16 * i);
        const size_t records = (at(cmap + 2) << 8) | at(cmap + 3);
        // Encoding records are 8 bytes each after the 4-byte cmap header and begin with the
        // platform id. Writing 1 there marks every record as Macintosh's; the string needs its
        // explicit length because it starts with a zero byte.
        for (size_t r = 0; r < records; ++r)
            macOnly.replace(cmap + 4 + 8 * r, 2, std::string("\0\1", 2));
    }
    EXPECT_TRUE(CTrueTypeSubsetter::GlyphsOfCodes(macOnly, CodesOf("Aa")).empty());
    // Glyphs of codes not kept have no outline left: the glyph of "B" is empty.
    const std::set<unsigned> b = CTrueTypeSubsetter::GlyphsOfCodes(whole, CodesOf("B"));
    std::string onlyB;
    ASSERT_TRUE(CTrueTypeSubsetter::Subset(whole, b, onlyB));
    EXPECT_NE(onlyB, subset);
}

TEST(TrueTypeSubsetter, DamagedFilesAreRefusedNotReadPastTheirEnd)
{
    const std::string whole = FontFileOf("Liberation Serif");
    ASSERT_GT(whole.size(), 1000u);
    const std::set<unsigned> glyphs = CTrueTypeSubsetter::GlyphsOfCodes(whole, CodesOf("Ab"));
    // The glyphs come from the undamaged file and are not empty, so a refusal below is due to the
    // damage and not to an empty request.
    ASSERT_FALSE(glyphs.empty());
    // Gives the position of the table's 16-byte directory record, not of its data, so + 12 reaches
    // the length field. It returns 0 for a tag that is absent; the edits below rely on glyf and
    // loca being there.
    auto tableAt = [&](const char* tag) {
        const unsigned count = (static_cast<unsigned char>(whole[4]) << 8) | static_cast<unsigned char>(whole[5]);
        for (unsigned i = 0; i < count; ++i)
            if (whole.compare(12 + 16 * i, 4, tag) == 0)
                return static_cast<size_t>(12 + 16 * i);
        return static_cast<size_t>(0);
    };
    struct Case {
        const char* name;
        std::string bytes;
        bool directoryReadable;
    };
    std::string lengthPastEnd = whole;
    // Sets the top byte of the length, making it at least 0x7F000000, about 2.1 billion bytes and
    // far beyond the end of the file.
    lengthPastEnd[tableAt("glyf") + 12] = '\x7F';
    std::string noLoca = whole;
    noLoca.replace(tableAt("loca"), 4, "locx");
    std::string shortLoca = whole;
    // Leaves loca 4 bytes: two short offsets or one long one, too few for the glyphs asked for.
    // The directory itself stays valid, so this is the one case that KindOf still accepts and
    // Subset must catch.
    shortLoca.replace(tableAt("loca") + 12, 4, std::string("\0\0\0\x04", 4));
    // The 40-byte cut holds the 12-byte header, one full record and 12 bytes of the second, so it
    // ends in the middle of a record.
    const Case cases[] = {
        {"empty", "", false},
        {"header only", whole.substr(0, 12), false},
        {"cut in the directory", whole.substr(0, 40), false},
        {"cut in the tables", whole.substr(0, whole.size() / 2), false},
        {"a table past the end", lengthPastEnd, false},
        {"no loca", noLoca, false},
        {"loca too short", shortLoca, true},
        {"a collection", std::string("ttcf\0\1\0\0", 8) + whole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A preset value shows that a failed Subset leaves the caller's string as it was.
        std::string out = "untouched";
        EXPECT_EQ(CTrueTypeSubsetter::KindOf(c.bytes) == CTrueTypeSubsetter::kTrueType, c.directoryReadable);
        EXPECT_TRUE(CTrueTypeSubsetter::GlyphsOfCodes(c.bytes, CodesOf("Ab")).empty());
        EXPECT_FALSE(CTrueTypeSubsetter::Subset(c.bytes, glyphs, out));
        EXPECT_EQ(out, "untouched");
    }
    // Glyph ids the font does not have are refused too.
    std::string out;
    // TrueType glyph ids are 16-bit, so 1000000 cannot exist in any font; the valid id 0 beside it
    // does not rescue the request.
    EXPECT_FALSE(CTrueTypeSubsetter::Subset(whole, {0, 1000000}, out));
}

TEST(TrueTypeSubsetter, ASubsetTagIsSixCapitalsThatFollowTheGlyphs)
{
    const std::string tag = CTrueTypeSubsetter::SubsetTag("F", {0, 1});
    EXPECT_EQ(tag.size(), 6u);
    EXPECT_EQ(tag, CTrueTypeSubsetter::SubsetTag("F", {0, 1}));
    // The same name with one glyph changed must give another tag, so that two different subsets of
    // one face are not taken for the same font.
    EXPECT_NE(tag, CTrueTypeSubsetter::SubsetTag("F", {0, 2}));
}

TEST_F(PdfFontEmbeddingTest, AFaceNamedWithDelimitersCannotBreakTheFile)
{
    // The face name contains characters that end a PDF string or name, or open a dictionary, if
    // they are written unescaped.
    AddWord("safe", "Odd)/Face <<");
    // Runs without and with embedding, since the name in the file may come from the face or from
    // the program standing in for it. The same document serves both exports.
    for (int embed = 0; embed < 2; ++embed) {
        PdfExportSettings settings = PlainSettings();
        settings.embedAllFonts = embed;
        const std::string pdf = Export(settings);
        ExpectQpdfClean(pdf, "odd-face");
        std::string text;
        ASSERT_EQ(PdfTest::Run("pdftotext '" + WriteTemp("odd-face.pdf", pdf) + "' -", text), 0) << text;
        EXPECT_NE(text.find("safe"), std::string::npos) << text;
    }
}

}  // namespace pdf_font_embedding_tests
