// Text of a document inside exported operator text: string literals and names give a reader
// back exactly their bytes as one token, whatever the bytes are, and add no operator; whole PDF,
// Illustrator and EPS files with hostile titles, item texts and face names keep the operator
// structure of the same files made from plain text; and numbers keep their decimal point under
// a locale that writes a comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "export/ExportContext.h"
#include "export/ExportEscapes.h"
#include "export/ExportFontNames.h"
#include "export/ExportWriter.h"
#include "export/IllustratorDocumentWriter.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/MemFile.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/export/BulletTextObject.h"
#include "tests/export/ExportCapture.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/PostScriptTokenizer.h"
#include "tests/model/ViewTestSupport.h"

namespace export_escapes_tests {

namespace {

using Tokens = std::vector<PostScriptToken>;

PostScriptToken Str(const std::string& bytes) { return {PostScriptToken::kString, bytes}; }
PostScriptToken Name(const std::string& bytes) { return {PostScriptToken::kName, bytes}; }
PostScriptToken Op(const std::string& bytes) { return {PostScriptToken::kOther, bytes}; }

Tokens Read(const std::string& text, bool pdfNames = true)
{
    Tokens tokens;
    std::string error;
    EXPECT_TRUE(CPostScriptTokenizer::Tokenize(text, pdfNames, tokens, error)) << error << " in: " << text;
    return tokens;
}

std::string Printable(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", c);
            out += hex;
        }
    }
    return out;
}

class ExportEscapesTest : public ::testing::Test {
protected:
    std::string Text() { return capture.Take(); }
    CExportCapture capture;
    CExportContext& context = capture.Context();
};

std::string EveryByte()
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    return all;
}

// Texts a user may type or a file may hold that would end a badly escaped literal early, turn a
// byte into another, or swallow the bytes after an escape.
const std::vector<std::string>& HostileTexts()
{
    static const std::vector<std::string> texts = {
        "", "\\) Tj", ") Tj (", "%%EOF", "ends with a backslash \\", "\\", "(", ")", ")(", "((nested))",
        "\r", "\n", "\r\n", "\n\r", "a\rb", "\t", std::string("\0", 1), std::string("\0" "12", 3), "\x01" "7",
        "\x1F" "0", "\x7F", "\xE9t\xE9", "\x80\xFF", "\\\\(", "\\r", "\\n", "\\0", "\\\n", EveryByte(),
    };
    return texts;
}

}  // namespace

TEST_F(ExportEscapesTest, AStringLiteralReadsBackAsExactlyItsBytesAndAddsNoOperator)
{
    for (const std::string& text : HostileTexts()) {
        CExportWriter::WritePSString(context, text, " Tj\n");
        const std::string written = Text();
        EXPECT_EQ(Read(written), (Tokens{Str(text), Op("Tj")})) << Printable(text) << " as " << Printable(written);
        // Illustrator readers, and DSC scanners, take the output line by line: 7-bit and one line.
        for (size_t i = 0; i + 1 < written.size(); ++i)
            EXPECT_TRUE((written[i] >= 0x20 && written[i] < 0x7F) || written[i] == '\t') << Printable(written);
    }
    for (int c = 0; c < 256; ++c) {
        CExportWriter::WritePSChar(context, static_cast<char>(c), " Tx\n");
        EXPECT_EQ(Read(Text()), (Tokens{Str(std::string(1, static_cast<char>(c))), Op("Tx")})) << c;
    }
}

TEST_F(ExportEscapesTest, PrintableTextIsWrittenAsItStandsAndOtherBytesInTheirShortestSafeForm)
{
    std::string printable;
    for (char c = 0x20; c < 0x7F; ++c)
        if (c != '(' && c != ')' && c != '\\')
            printable += c;
    CExportWriter::WritePSString(context, printable, " Tx\n");
    EXPECT_EQ(Text(), "(" + printable + ") Tx\n");

    struct Case {
        std::string text;
        const char* written;
    };
    const Case cases[] = {
        {"a(b)c\\", "(a\\(b\\)c\\\\)"},
        // A paragraph end is Illustrator's "\r", not a raw byte a reader would turn into a line feed.
        {"Value\r", "(Value\\r)"},
        // Tabs separate the columns of ordinary text and stay as they are.
        {"Key\tValue", "(Key\tValue)"},
        {"\x0B\x0C", "(\\013\\014)"},
        {std::string("\0", 1), "(\\000)"},
        // Always three digits: the digit after the escape stays a digit of the text.
        {"\x01" "2", "(\\0012)"},
        {"\n7", "(\\0127)"},
        {"caf\xE9", "(caf\\351)"},
        {"\x7F\xFF", "(\\177\\377)"},
    };
    for (const Case& c : cases) {
        CExportWriter::WritePSString(context, c.text, "");
        EXPECT_EQ(Text(), c.written) << Printable(c.text);
    }
    EXPECT_EQ(CExportWriter::EscapeString("(\r)"), "\\(\\r\\)");
}

TEST(ExportEscapes, NamesReadBackAsOneTokenOfTheirBytes)
{
    struct Case {
        std::string name;
        const char* escaped;
    };
    const Case cases[] = {
        {"ArialMT", "ArialMT"},
        {"TimesNewRoman,BoldItalic", "TimesNewRoman,BoldItalic"},
        {"Times New Roman", "Times#20New#20Roman"},
        {"A(b)<c>[d]{e}/f%g#h", "A#28b#29#3Cc#3E#5Bd#5D#7Be#7D#2Ff#25g#23h"},
        {"Caf\xE9\t\n\r\x7F", "Caf#E9#09#0A#0D#7F"},
        // A zero byte cannot be named; the rest of the name stays.
        {std::string("a\0b", 3), "ab"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExportEscapes::EscapeName(c.name), c.escaped) << Printable(c.name);

    const std::string all = EveryByte().substr(1);
    EXPECT_EQ(Read("/" + CExportEscapes::EscapeName(all) + " 1 Tf\n"), (Tokens{Name(all), Op("1"), Op("Tf")}));
    // In PostScript "#" is an ordinary character: the escaped name is one token there too.
    EXPECT_EQ(Read("/_" + CExportEscapes::EscapeName(all) + " 12 Tf\n", false).size(), 3u);
}

TEST(ExportEscapes, FontNamesForFilesComeEscapedAndUnchangedForOrdinaryFaces)
{
    const FontCatalogue catalogue = {
        {"Arial", "Regular", "ArialMT"},
        {"Odd Face", "Regular", "Odd Face(1)"},
    };
    EXPECT_EQ(CExportFontNames::GetPSFontName(catalogue, "Arial", 0, 0), "ArialMT");
    EXPECT_EQ(CExportFontNames::GetPSFontName(catalogue, "Odd Face", 0, 0), "Odd#20Face#281#29");
    EXPECT_EQ(CExportFontNames::GetPdfBaseFontName(catalogue, "Times New Roman", 1, 0), "TimesNewRoman,Bold");
    EXPECT_EQ(CExportFontNames::GetPdfBaseFontName(catalogue, "Evil) /Tj\n%", 0, 1), "Evil#29#2FTj#0A#25,Italic");
}

namespace {

const char kHostileText[] = "\\) Tj ) Tj ( %%EOF\r\n\x01\xE9 \\";
// A face name from a document file: any bytes up to its 32.
const char kHostileFace[] = "Evil) /Tj (%%EOF\n\xE9#";

class HostileDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    // A page with a shape and a text item; the document's title goes into the printer's marks.
    void Fill(const char* text, const char* face, const char* title)
    {
        window.doc->SetTitle(title);
        window.doc->Add(new CDrawEllipseCurve(CRect(1440, 1440, 4333, 3001)));
        window.doc->Add(new CBulletTextObject(CRect(1440, 5760, 7200, 8640), text, face, -240, RGB(255, 0, 0)));
    }
    std::string Pdf()
    {
        PdfExportSettings settings = PdfTest::PlainSettings();
        settings.includeMarksAndBleeds = 1;
        return PdfTest::Export(*window.doc, window.view, settings);
    }
    std::string Illustrator(int kind)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CIllustratorDocumentWriter writer(*window.doc, window.view, &dc, kind);
        writer.m_strDataFolder = QUILLOMARK_PROGRAM_DATA "/resources";
        CMemFile out(1 << 16);
        writer.Write(out);
        return std::string(reinterpret_cast<const char*>(out.GetData()), static_cast<size_t>(out.GetLength()));
    }
    ViewWindow window;
};

// The same operators and structure; on failure, where the two first part.
void ExpectSameSkeleton(const Tokens& hostile, const Tokens& plain, const std::string& what)
{
    const Tokens a = CPostScriptTokenizer::Skeleton(hostile), b = CPostScriptTokenizer::Skeleton(plain);
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    if (at == a.size() && at == b.size())
        return;
    const size_t from = at > 4 ? at - 4 : 0;
    ADD_FAILURE() << what << ": the token sequences part at token " << at << ":\n  hostile "
                  << ::testing::PrintToString(Tokens(hostile.begin() + from, hostile.begin() + std::min(a.size(), at + 3)))
                  << "\n  plain   "
                  << ::testing::PrintToString(Tokens(plain.begin() + from, plain.begin() + std::min(b.size(), at + 3)));
}

// The PDF file without its cross-reference part, whose offsets move with the strings' lengths.
std::string ObjectsOf(const std::string& pdf) { return pdf.substr(0, pdf.rfind("\nxref\n") + 1); }

}  // namespace

TEST_F(HostileDocumentTest, APdfOfHostileTextHasTheOperatorsOfPlainTextAndReadsBackItsBytes)
{
    Fill("x", "No Such Face", "Plain");
    const Tokens plain = Read(ObjectsOf(Pdf()));
    window.doc->DeleteContents();
    window.doc->OnNewDocument();
    Fill(kHostileText, kHostileFace, kHostileText);
    const std::string pdf = Pdf();
    const Tokens hostile = Read(ObjectsOf(pdf));
    ASSERT_FALSE(hostile.empty());
    ExpectSameSkeleton(hostile, plain, "PDF");
    EXPECT_TRUE(CPostScriptTokenizer::HoldsString(hostile, kHostileText));
    EXPECT_TRUE(CPostScriptTokenizer::HoldsString(hostile, std::string(kHostileText) + ".qmk") || CPostScriptTokenizer::HoldsString(hostile, kHostileText));
    // The face, its blanks dropped, is one name.
    std::string face = kHostileFace;
    face.erase(std::remove(face.begin(), face.end(), ' '), face.end());
    bool named = false;
    for (const PostScriptToken& t : hostile)
        named = named || (t.kind == PostScriptToken::kName && t.bytes == face);
    EXPECT_TRUE(named);
    PdfTest::ExpectQpdfClean(pdf, "hostile");
    // Poppler shows the text, operators and all, as text.
    std::string out;
    ASSERT_EQ(PdfTest::Run("pdftotext '" + PdfTest::WriteTemp("hostile.pdf", pdf) + "' -", out), 0) << out;
    EXPECT_NE(out.find("\\) Tj ) Tj ( %%EOF"), std::string::npos) << out;
}

TEST_F(HostileDocumentTest, IllustratorAndEpsFilesOfHostileTextHaveTheOperatorsOfPlainText)
{
    for (int kind : {CIllustratorDocumentWriter::kIllustrator, CIllustratorDocumentWriter::kEps}) {
        window.doc->DeleteContents();
        window.doc->OnNewDocument();
        Fill("x", "No Such Face", "Plain");
        const Tokens plain = Read(Illustrator(kind), false);
        window.doc->DeleteContents();
        window.doc->OnNewDocument();
        Fill(kHostileText, kHostileFace, kHostileText);
        const std::string file = Illustrator(kind);
        const Tokens hostile = Read(file, false);
        ASSERT_FALSE(hostile.empty());
        ExpectSameSkeleton(hostile, plain, kind == CIllustratorDocumentWriter::kEps ? "EPS" : "Illustrator");
        EXPECT_TRUE(CPostScriptTokenizer::HoldsString(hostile, kHostileText)) << kind;
        // Ghostscript runs the whole file without an error.
        std::string out;
        const std::string path = PdfTest::WriteTemp(kind == CIllustratorDocumentWriter::kEps ? "hostile.eps" : "hostile.ai",
                                                    file);
        EXPECT_EQ(PdfTest::Run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + path + "'", out), 0) << out;
        EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    }
}

TEST_F(HostileDocumentTest, NumbersOfAPdfAreTheSameUnderACommaLocale)
{
    Fill("x", "No Such Face", "Plain");
    const std::string inC = Pdf();
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale here (tools/install-deps.sh makes it)";
    const std::string inGerman = Pdf();
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(inGerman, inC);
    EXPECT_NE(inC.find("0.0000 1.0000 1.0000 0.0000 k\n"), std::string::npos);
}

}  // namespace export_escapes_tests
