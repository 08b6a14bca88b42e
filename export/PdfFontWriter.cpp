/*
 * Measures fonts through GDI and writes each one as PDF objects: a dictionary, a descriptor and,
 * when embedded, the program and its length. Measure does the GDI work once per face and style and
 * keeps the result, on which both the object count from GetFontEmbedMode and the later writing
 * rest. Queued entries wait while NoteContent gathers the codes shown on the pages; WritePending
 * then writes them, with TrueType programs cut down to those codes, so it must run after the last
 * page.
 */
#include "export/PdfFontWriter.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "export/TrueTypeSubsetter.h"
#include "export/ZlibStream.h"
#include "platform/win/Arithmetic.h"
#include "export/ExportContext.h"
#include "export/ExportFontMetrics.h"
#include "export/ExportEscapes.h"
#include "export/ExportFontNames.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"

namespace {

constexpr int kMeasureHeight = 14400;

// A bold italic face gives "Name|bi", a plain one "Name|". Character set and pitch are not in the
// key, so fonts that differ only there share the measurements of the first.
std::string KeyOf(const ExportFontRecord& font)
{
    return font.face + (font.bold ? "|b" : "|") + (font.italic ? "i" : "");
}

// Equals value * 1000 / kMeasureHeight, rounded to the nearest: 7200 gives 500 and 4003 gives 278.
// A change of kMeasureHeight needs a matching change here.
int ToThousandths(int value) { return MulDiv(value, 10, 144); }

// The 'CFF ' table as GetFontData names it: its four bytes in memory order.
constexpr DWORD kCffTable = 0x20464643;

// The whole file of the font selected into the DC; empty when the platform has none.
std::string WholeFileOf(CDC& dc)
{
    // The call without a buffer asks for the size; the second must deliver exactly that many
    // bytes, or the result is empty.
    const DWORD size = dc.GetFontData(0, 0, nullptr, 0);
    if (size == GDI_ERROR || size == 0)
        return std::string();
    std::string file(size, '\0');
    return dc.GetFontData(0, 0, &file[0], size) == size ? file : std::string();
}

// Reads the program of the font selected into the DC: a TrueType file whole, or the CFF data
// of an OpenType face when a PDF 1.4 Type 1 font can hold it.
void ReadProgram(CDC& dc, CPdfFontWriter::MeasuredFont& measured)
{
    std::string file = WholeFileOf(dc);
    if (file.empty())
        return;
    // Set before the kind is looked at, so GetBaseFontName has a name to use even when the program
    // turns out not to be embeddable.
    measured.programName = CTrueTypeSubsetter::PostScriptName(file);
    switch (CTrueTypeSubsetter::KindOf(file)) {
    case CTrueTypeSubsetter::kTrueType:
        measured.program.swap(file);
        break;
    case CTrueTypeSubsetter::kOpenTypeCff: {
        const DWORD cffSize = dc.GetFontData(kCffTable, 0, nullptr, 0);
        if (cffSize == GDI_ERROR || cffSize == 0)
            return;
        std::string cff(cffSize, '\0');
        if (dc.GetFontData(kCffTable, 0, &cff[0], cffSize) != cffSize)
            return;
        // An empty result leaves no program, and GetFontEmbedMode then returns 2. The file is
        // still intact here, since only the TrueType case swaps it away, and the symbol names are
        // read from it.
        measured.program = CTrueTypeSubsetter::NameKeyedCff(cff);
        measured.cff = !measured.program.empty();
        if (measured.cff)
            measured.symbolNames = CTrueTypeSubsetter::SymbolGlyphNames(file);
        break;
    }
    default:
        break;
    }
}

// The codes of a simple font's dictionary: those from its first to its last character.
std::set<unsigned char> CodeRange(const CPdfFontWriter::MeasuredFont& m)
{
    std::set<unsigned char> codes;
    for (int c = std::max(0, m.firstChar); c <= std::min(255, m.lastChar); ++c)
        codes.insert(static_cast<unsigned char>(c));
    return codes;
}

}  // namespace

CPdfFontWriter::CPdfFontWriter(CDC* pDC, bool embedAll) : m_pDC(pDC), m_bEmbedAll(embedAll) {}

std::string CPdfFontWriter::GetBaseFontName(const ExportFontRecord& font, const MeasuredFont& measured)
{
    // The catalogue's names come escaped; the name a font file gives itself is escaped here.
    const FontCatalogue& catalogue = CExportFontNames::InstalledCatalogue();
    if (CExportFontNames::CountFamilyFaces(catalogue, font.face) > 0)
        return CExportFontNames::GetPSFontName(catalogue, font.face, font.bold, font.italic);
    if (!measured.programName.empty())
        return CExportEscapes::EscapeName(measured.programName);
    return GetPSFontName(font.face, font.bold, font.italic);
}

std::string CPdfFontWriter::ReadFontFile(const char* face, bool bold)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    LOGFONT lf{};
    lf.lfHeight = -kMeasureHeight;
    lf.lfWeight = bold ? 700 : 400;
    std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return std::string();
    CFont* previous = dc.SelectObject(&font);
    std::string file = WholeFileOf(dc);
    // The font is declared after the DC and so destroyed before it, which means it must be
    // deselected first.
    dc.SelectObject(previous);
    return file;
}

std::string CPdfFontWriter::GetPSFontName(const std::string& face, LONG bold, LONG italic)
{
    return CExportFontNames::GetPdfBaseFontName(CExportFontNames::InstalledCatalogue(), face, bold, italic);
}

// Exactly one of 4 and 32 is set, and Write tests the 4 to choose the encoding. Character set 0
// with pitchAndFamily 0x12 gives 32 + 2 = 34.
int CPdfFontWriter::GetFontFlags(const ExportFontRecord& font)
{
    int flags = font.charSet == 2 ? 4 : 32;
    if (font.pitchAndFamily & 0x40)
        flags += 8;
    if (font.pitchAndFamily & 0x10)
        flags += 2;
    if (font.pitchAndFamily & 0x01)
        flags += 1;
    return flags;
}

// The entry is made before measuring, so a failure is kept too and not tried again: without a DC
// or a font it holds the defaults, 224 widths of 500 for codes 32 to 255, and no program. Returned
// references stay valid as more fonts are added, because std::map does not move its elements.
const CPdfFontWriter::MeasuredFont& CPdfFontWriter::Measure(const ExportFontRecord& font)
{
    const std::string key = KeyOf(font);
    auto it = m_measured.find(key);
    if (it != m_measured.end())
        return it->second;
    MeasuredFont& measured = m_measured[key];
    if (m_pDC == nullptr) {
        measured.widths.assign(static_cast<size_t>(measured.lastChar - measured.firstChar + 1), 500);
        return measured;
    }
    LOGFONT lf{};
    // A negative height asks for the em height rather than the cell height, which makes the widths
    // fractions of an em.
    lf.lfHeight = -kMeasureHeight;
    lf.lfWeight = font.bold ? 700 : 400;
    lf.lfItalic = static_cast<BYTE>(font.italic ? 1 : 0);
    lf.lfCharSet = font.charSet;
    lf.lfPitchAndFamily = font.pitchAndFamily;
    std::strncpy(lf.lfFaceName, font.face.c_str(), sizeof lf.lfFaceName - 1);
    CFont gdiFont;
    if (!gdiFont.CreateFontIndirect(&lf)) {
        measured.widths.assign(static_cast<size_t>(measured.lastChar - measured.firstChar + 1), 500);
        return measured;
    }
    CFont* previous = m_pDC->SelectObject(&gdiFont);
    TEXTMETRIC tm{};
    // The range sizes the width array, so a reversed one is refused and 32 to 255 stays.
    if (m_pDC->GetTextMetrics(&tm) && tm.tmLastChar >= tm.tmFirstChar) {
        measured.firstChar = tm.tmFirstChar;
        measured.lastChar = tm.tmLastChar;
    }
    std::vector<int> raw(static_cast<size_t>(measured.lastChar - measured.firstChar + 1), 0);
    // Half an em for each code, which converts to the same 500 as the other fallbacks.
    if (!m_pDC->GetCharWidth(static_cast<UINT>(measured.firstChar), static_cast<UINT>(measured.lastChar), raw.data()))
        raw.assign(raw.size(), kMeasureHeight / 2);
    for (int w : raw)
        measured.widths.push_back(ToThousandths(w));
    OUTLINETEXTMETRIC otm{};
    otm.otmSize = sizeof otm;
    if (m_pDC->GetOutlineTextMetrics(sizeof otm, &otm)) {
        measured.ascent = ToThousandths(CExportFontMetrics::GetOtmAscent(otm));
        measured.descent = ToThousandths(CExportFontMetrics::GetOtmDescent(otm));
        measured.capHeight = ToThousandths(static_cast<int>(CExportFontMetrics::GetOtmCapHeight(otm)));
        measured.xHeight = ToThousandths(static_cast<int>(CExportFontMetrics::GetOtmXHeight(otm)));
        const RECT box = CExportFontMetrics::GetOtmFontBox(otm);
        measured.bbox[0] = ToThousandths(box.left);
        measured.bbox[1] = ToThousandths(box.bottom);
        measured.bbox[2] = ToThousandths(box.right);
        measured.bbox[3] = ToThousandths(box.top);
        measured.italicAngle = CExportFontMetrics::GetOtmItalicAngle(otm);
    }
    // Has to happen while the font is still selected, as GetFontData reads the DC's current font.
    if (m_bEmbedAll)
        ReadProgram(*m_pDC, measured);
    m_pDC->SelectObject(previous);
    return measured;
}

// Measuring already reads the program, so the count given while numbering agrees with what Write
// finds later.
int CPdfFontWriter::GetFontEmbedMode(const ExportFontRecord& font)
{
    if (!m_bEmbedAll)
        return 2;
    return Measure(font).program.empty() ? 2 : 4;
}

// With objectNumber 20 the dictionary is 20, the descriptor 21, the program 22 and its length 23;
// an entry of two objects ends at 21.
void CPdfFontWriter::Write(CExportContext& context, const PdfFontEntry& entry)
{
    const MeasuredFont& m = Measure(entry.font);
    const int n = entry.objectNumber;
    const int g = context.m_nGeneration;
    const bool embedded = entry.objectCount >= 4 && !m.program.empty();
    // A subset's name carries its tag, so a viewer never takes it for the whole face.
    std::string psName = GetBaseFontName(entry.font, m);
    std::string program;
    if (embedded) {
        program = m.program;
        // CFF data goes in whole. A TrueType program whose codes give no glyphs, or that Subset
        // does not cut, also goes in whole and keeps the untagged name.
        if (!m.cff) {
            const std::set<unsigned char> codes =
                m_shown.IsComplete() ? m_shown.CodesOf(entry.name) : CodeRange(m);
            const std::set<unsigned> glyphs = CTrueTypeSubsetter::GlyphsOfCodes(m.program, codes);
            std::string subset;
            if (!glyphs.empty() && CTrueTypeSubsetter::Subset(m.program, glyphs, subset)) {
                program.swap(subset);
                psName = CTrueTypeSubsetter::SubsetTag(psName, glyphs) + "+" + psName;
            }
        }
    }

    context.BeginNumberedObject(n, entry.name.c_str());
    context.Printf("%d %d obj\n", n, g);
    context.Printf("<<\n");
    context.Printf("/Type /Font\n");
    context.Printf(embedded && m.cff ? "/Subtype /Type1\n" : "/Subtype /TrueType\n");
    context.Printf("/Name %s\n", entry.name.c_str());
    context.Printf("/BaseFont /%s\n", psName.c_str());
    // A symbol face's codes name its own glyphs: through WinAnsi names it would draw nothing.
    if (embedded && m.cff && (GetFontFlags(entry.font) & 4))
        WriteSymbolEncoding(context, m);
    else
        context.Printf("/Encoding /WinAnsiEncoding\n");
    context.Printf("/FirstChar %d\n", m.firstChar);
    context.Printf("/LastChar %d\n", m.lastChar);
    context.Printf("/FontDescriptor %d %d R\n", n + 1, g);
    context.Printf("/Widths [ ");
    for (size_t i = 0; i < m.widths.size(); ++i) {
        // Tested first, so the bracket is closed even when the last width ends a row of 16: of 224
        // widths the last has index 223, and 223 % 16 is 15.
        if (i + 1 == m.widths.size())
            context.Printf("%d ]\n", m.widths[i]);
        else if (i % 16 == 15)
            context.Printf("%d\n", m.widths[i]);
        else
            context.Printf("%d ", m.widths[i]);
    }
    context.Printf(">>\n");
    context.Printf("endobj\n");

    context.BeginNumberedObject(n + 1, "");
    context.Printf("%d %d obj\n", n + 1, g);
    context.Printf("<<\n");
    context.Printf("/Type /FontDescriptor\n");
    // Must equal the BaseFont above, subset tag included.
    context.Printf("/FontName /%s\n", psName.c_str());
    context.Printf("/Ascent %d\n", m.ascent);
    context.Printf("/Descent %d\n", m.descent);
    context.Printf("/CapHeight %d\n", m.capHeight);
    context.Printf("/Flags %d\n", GetFontFlags(entry.font));
    context.Printf("/FontBBox [%d %d %d %d]\n", m.bbox[0], m.bbox[1], m.bbox[2], m.bbox[3]);
    context.Printf("/ItalicAngle %d\n", m.italicAngle);
    context.Printf("/StemV %d\n", 0);
    context.Printf("/XHeight %d\n", m.xHeight);
    if (embedded)
        context.Printf(m.cff ? "/FontFile3 %d %d R\n" : "/FontFile2 %d %d R\n", n + 2, g);
    context.Printf(">>\n");
    context.Printf("endobj\n");
    if (entry.objectCount < 4)
        return;
    WriteProgram(context, n + 2, program, m.cff);
}

// Each page's content has to pass through here before WritePending, because the codes gathered
// decide which glyphs a subset keeps.
void CPdfFontWriter::NoteContent(const void* data, size_t size)
{
    m_shown.Scan(static_cast<const char*>(data), size);
}

void CPdfFontWriter::WritePending(CExportContext& context)
{
    for (const PdfFontEntry& entry : m_pending)
        Write(context, entry);
    // Emptied so that a second call does not write the same object numbers again.
    m_pending.clear();
}

// The glyph names of a CFF symbol face's codes, each run of codes after its first code.
void CPdfFontWriter::WriteSymbolEncoding(CExportContext& context, const MeasuredFont& m)
{
    std::string differences;
    int next = -1;
    for (int code = std::max(0, m.firstChar); code <= std::min(255, m.lastChar); ++code) {
        const std::string& name = code < static_cast<int>(m.symbolNames.size()) ? m.symbolNames[code] : std::string();
        if (name.empty())
            continue;
        // A number is written only where a run of codes starts. Codes 65, 66 and 68 named alpha,
        // beta and delta give "65 /alpha /beta 68 /delta "; next begins at -1, so the first named
        // code gets its number.
        if (code != next)
            differences += std::to_string(code) + " ";
        differences += "/" + name + " ";
        next = code + 1;
    }
    context.Printf("/Encoding << /Differences [ %s] >>\n", differences.c_str());
}

// The program stream and its length object. Compressed in memory; should zlib refuse, the
// program goes in raw rather than mislabelled.
void CPdfFontWriter::WriteProgram(CExportContext& context, int number, const std::string& program, bool cff)
{
    const int g = context.m_nGeneration;
    std::string packed;
    const bool deflated = CZlibStream::DeflateBuffer(program.data(), program.size(), packed, 6) == 0;
    const std::string& data = deflated ? packed : program;
    const char* filter = deflated ? "/Filter /FlateDecode " : "";
    context.BeginNumberedObject(number, "");
    context.Printf("%d %d obj\n", number, g);
    // Length1 is the size of the unpacked TrueType program, while the length object holds the
    // bytes stored in the file: 50000 bytes packed to 30000 give 50000 here and 30000 there.
    if (cff)
        context.Printf("<< %s/Subtype /Type1C /Length %d %d R >>\n", filter, number + 1, g);
    else
        context.Printf("<< %s/Length %d %d R /Length1 %d >>\n", filter, number + 1, g,
                       static_cast<int>(program.size()));
    context.Printf("stream\n");
    context.WriteBytes(data.data(), data.size());
    // This newline is not counted in the length object, which covers the data alone.
    context.Printf("\n");
    context.Printf("endstream\n");
    context.Printf("endobj\n");
    context.BeginNumberedObject(number + 1, "");
    context.Printf("%d %d obj\n", number + 1, g);
    context.Printf("%d \n", static_cast<int>(data.size()));
    context.Printf("endobj\n");
}
