#include "export/PdfFontWriter.h"

#include <cstring>

#include "export/ZlibStream.h"
#include "platform/win/Arithmetic.h"
#include "export/ExportContext.h"
#include "export/ExportFontMetrics.h"
#include "export/ExportFontNames.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"

namespace {

constexpr int kMeasureHeight = 14400;

std::string KeyOf(const ExportFontRecord& font)
{
    return font.face + (font.bold ? "|b" : "|") + (font.italic ? "i" : "");
}

int ToThousandths(int value) { return MulDiv(value, 10, 144); }

// Only TrueType outlines may go into a FontFile2 stream.
bool IsTrueTypeProgram(const std::string& program)
{
    if (program.size() < 12)
        return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(program.data());
    const bool sfnt = (p[0] == 0 && p[1] == 1 && p[2] == 0 && p[3] == 0) || std::memcmp(p, "true", 4) == 0;
    if (!sfnt)
        return false;
    const unsigned tables = (p[4] << 8) | p[5];
    for (unsigned i = 0; i < tables && 12 + 16 * (i + 1) <= program.size(); ++i)
        if (std::memcmp(p + 12 + 16 * i, "glyf", 4) == 0)
            return true;
    return false;
}

}  // namespace

CPdfFontWriter::CPdfFontWriter(CDC* pDC, bool embedAll) : m_pDC(pDC), m_bEmbedAll(embedAll) {}

std::string CPdfFontWriter::GetPSFontName(const std::string& face, LONG bold, LONG italic)
{
    return CExportFontNames::GetPdfBaseFontName(CExportFontNames::InstalledCatalogue(), face, bold, italic);
}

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
    if (m_pDC->GetTextMetrics(&tm) && tm.tmLastChar >= tm.tmFirstChar) {
        measured.firstChar = tm.tmFirstChar;
        measured.lastChar = tm.tmLastChar;
    }
    std::vector<int> raw(static_cast<size_t>(measured.lastChar - measured.firstChar + 1), 0);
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
    if (m_bEmbedAll) {
        const DWORD size = m_pDC->GetFontData(0, 0, nullptr, 0);
        if (size != GDI_ERROR && size > 0) {
            std::string program(size, '\0');
            if (m_pDC->GetFontData(0, 0, &program[0], size) == size && IsTrueTypeProgram(program))
                measured.program.swap(program);
        }
    }
    m_pDC->SelectObject(previous);
    return measured;
}

int CPdfFontWriter::GetFontEmbedMode(const ExportFontRecord& font)
{
    if (!m_bEmbedAll)
        return 2;
    return Measure(font).program.empty() ? 2 : 4;
}

void CPdfFontWriter::Write(CExportContext& context, const PdfFontEntry& entry)
{
    const MeasuredFont& m = Measure(entry.font);
    const int n = entry.objectNumber;
    const int g = context.m_nGeneration;
    const std::string psName = GetPSFontName(entry.font.face, entry.font.bold, entry.font.italic);

    context.BeginNumberedObject(n, entry.name.c_str());
    context.Printf("%d %d obj\n", n, g);
    context.Printf("<<\n");
    context.Printf("/Type /Font\n");
    context.Printf("/Subtype /TrueType\n");
    context.Printf("/Name %s\n", entry.name.c_str());
    context.Printf("/BaseFont /%s\n", psName.c_str());
    context.Printf("/Encoding /WinAnsiEncoding\n");
    context.Printf("/FirstChar %d\n", m.firstChar);
    context.Printf("/LastChar %d\n", m.lastChar);
    context.Printf("/FontDescriptor %d %d R\n", n + 1, g);
    context.Printf("/Widths [ ");
    for (size_t i = 0; i < m.widths.size(); ++i) {
        if (i + 1 == m.widths.size())
            context.Printf("%d ]\n", m.widths[i]);
        else if (i % 16 == 15)
            context.Printf("%d\n", m.widths[i]);
        else
            context.Printf("%d ", m.widths[i]);
    }
    context.Printf(">>\n");
    context.Printf("endobj\n");

    const bool embedded = entry.objectCount >= 4;
    context.BeginNumberedObject(n + 1, "");
    context.Printf("%d %d obj\n", n + 1, g);
    context.Printf("<<\n");
    context.Printf("/Type /FontDescriptor\n");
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
        context.Printf("/FontFile2 %d %d R\n", n + 2, g);
    context.Printf(">>\n");
    context.Printf("endobj\n");
    if (!embedded)
        return;

    // Compressed in memory; should zlib refuse, the program goes in raw rather than mislabelled.
    std::string packed;
    const bool deflated = CZlibStream::DeflateBuffer(m.program.data(), m.program.size(), packed, 6) == 0;
    const std::string& data = deflated ? packed : m.program;
    context.BeginNumberedObject(n + 2, "");
    context.Printf("%d %d obj\n", n + 2, g);
    if (deflated)
        context.Printf("<< /Filter /FlateDecode /Length %d %d R /Length1 %d >>\n", n + 3, g,
                       static_cast<int>(m.program.size()));
    else
        context.Printf("<< /Length %d %d R /Length1 %d >>\n", n + 3, g, static_cast<int>(m.program.size()));
    context.Printf("stream\n");
    context.WriteBytes(data.data(), data.size());
    context.Printf("\n");
    context.Printf("endstream\n");
    context.Printf("endobj\n");
    context.BeginNumberedObject(n + 3, "");
    context.Printf("%d %d obj\n", n + 3, g);
    context.Printf("%d \n", static_cast<int>(data.size()));
    context.Printf("endobj\n");
}
