/*
 * Makes a whole PDF in two passes over the pages: the first only counts objects, which fixes the
 * number each page starts at, and the second writes them. Write sets up one export context shared
 * by the page and font writers, prints the catalog and the pages tree from the counted numbers,
 * then the pages, then the fonts held back until then. The cross-reference table is built from the
 * entries collected in that context, so it comes last.
 */
#include "export/PdfDocumentWriter.h"

#include <algorithm>
#include <vector>

#include "core/DrawUtils.h"
#include "export/ExportFileTarget.h"
#include "export/PdfFontWriter.h"
#include "export/PdfPageWriter.h"
#include "export/ExportContext.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"

namespace {

CPage* PageAt(CTelvaDoc& doc, int k) { return static_cast<CPage*>(doc.m_pages[k]); }

// The entries of all objects must be in the context by now. With objects 1, 2 and 5 recorded,
// highest is 5, size is 6, and 3 and 4 go out as free lines.
void WriteXref(CExportContext& c)
{
    // Listed by number; a number no object took is listed free, so the table always matches.
    std::vector<PdfXrefEntry> entries = c.m_xrefEntries;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PdfXrefEntry& a, const PdfXrefEntry& b) { return a.objectNumber < b.objectNumber; });
    int highest = 0;
    for (const PdfXrefEntry& e : entries)
        highest = std::max(highest, e.objectNumber);
    std::vector<const PdfXrefEntry*> byNumber(static_cast<size_t>(highest) + 1, nullptr);
    // The sort is stable and the first entry for a number is kept, so of two with the same number
    // the one recorded earlier wins.
    for (const PdfXrefEntry& e : entries)
        if (e.objectNumber > 0 && byNumber[static_cast<size_t>(e.objectNumber)] == nullptr)
            byNumber[static_cast<size_t>(e.objectNumber)] = &e;
    const int size = highest + 1;
    // Taken before the keyword is printed, because startxref must give the byte where xref begins.
    const ULONGLONG xref = c.m_pFile->SeekToEnd();
    c.Printf("xref\n");
    c.Printf("%d %d\n", 0, size);
    c.Printf("0000000000 65535 f\r\n");
    for (int n = 1; n < size; ++n) {
        if (const PdfXrefEntry* e = byNumber[static_cast<size_t>(n)])
            c.Printf("%010llu %05d %c\r\n", static_cast<unsigned long long>(e->offset), 0, e->type);
        else
            c.Printf("%010d %05d f\r\n", 0, 0);
    }
    c.Printf("trailer\n");
    c.Printf("<<\n");
    c.Printf("/Size %d\n", size);
    c.Printf("/Root 1 0 R\n");
    c.Printf(">>\n");
    c.Printf("startxref\n");
    c.Printf("%llu\n", static_cast<unsigned long long>(xref));
    c.Printf("%%%%EOF\n");
}

}  // namespace

CPdfDocumentWriter::CPdfDocumentWriter(CTelvaDoc& doc, CObjectView* pView, CDC* pDC,
                                       const PdfExportSettings& settings)
    : m_dateText(CDrawUtils::GetCurrentDateText().GetString()),
      m_doc(doc),
      m_pView(pView),
      m_pDC(pDC),
      m_settings(settings)
{
}

// With the default bleed of 180, offset of 180 and length of 360 the offset is not greater, so the
// second branch runs: a 12240 by 15840 page gets a 13320 by 16920 media box, a trim box starting
// at (540, 540) and the origin (-540, -540).
void CPdfDocumentWriter::ComputeMarksBoxes(PdfExportSettings& s, CSize page, CPoint& origin)
{
    for (BYTE& flag : s.markFlags)
        flag = 1;
    const LONG L = s.MarkLength(), O = s.MarkOffset();
    const RECT& b = s.bleed;
    if (O > b.left && O > b.top && O > b.right && O > b.bottom) {
        const LONG E = O + L;
        s.mediaBox = {0, 0, page.cx + 2 * E, page.cy + 2 * E};
        s.trimBox = {E, E, E + page.cx, E + page.cy};
        origin = CPoint(-E, -E);
    } else {
        s.mediaBox = {0, 0, page.cx + b.left + b.right + 2 * L, page.cy + b.top + b.bottom + 2 * L};
        s.trimBox = {b.left + L, b.top + L, b.left + L + page.cx, b.top + L + page.cy};
        origin = CPoint(-(L + b.left), -(L + b.top));
    }
}

void CPdfDocumentWriter::Write(CFile& output)
{
    CExportContext c;
    c.m_pFile = &output;
    c.m_nOutputKind = CExportContext::kPdf;
    c.m_strTitle = m_doc.GetTitle();
    const CSize page = m_doc.GetPageSize();
    CPoint origin(0, 0);
    // The boxes are stored in m_settings, so this must precede the copy into the context.
    if (m_settings.includeMarksAndBleeds)
        ComputeMarksBoxes(m_settings, page, origin);
    c.m_pdfSettings = m_settings;
    c.m_nPageHeight = m_settings.includeMarksAndBleeds ? m_settings.mediaBox.bottom - m_settings.mediaBox.top
                                                        : page.cy;
    c.m_ptOrigin = origin;
    CExportContext::AttachScope attached(c, m_pView);
    c.MakeGlyphWriter(m_pView);
    m_doc.AssignSpreadObjectsForExport();

    CPdfFontWriter fonts(m_pDC, m_settings.embedAllFonts != 0);
    CPdfPageWriter pages(m_doc, m_pView, m_pDC, c, fonts);
    pages.m_dateText = m_dateText;
    const int pageCount = static_cast<int>(m_doc.m_pages.GetSize());

    // Numbering: each page starts where the one before ended.
    std::vector<int> numbers{3};
    // Objects 1 and 2 are the catalog and the pages tree, hence the start at 3. If counting the
    // first page returns 9, the second starts at 10; the last element belongs to no page.
    for (int k = 0; k < pageCount; ++k)
        numbers.push_back(pages.CountObjects(*PageAt(m_doc, k), numbers.back()) + 1);
    // The numbering pass used this same context, so the record is emptied to let the writing pass
    // start from the same state.
    c.m_written = CPdfWrittenResources();

    const int g = c.m_nGeneration;
    c.Printf("%%PDF-1.4\n");
    const char binary[6] = {'%', '\xE2', '\xE3', '\xCF', '\xD3', '\n'};
    c.WriteBytes(binary, sizeof binary);

    c.BeginObject("Catalog");
    c.Printf("%d %d obj\n", 1, g);
    c.Printf("<<\n");
    c.Printf("/Type\t/Catalog\n");
    c.Printf("/Pages %d %d R\n", 2, g);
    c.Printf(">>\n");
    c.Printf("endobj\n");

    c.BeginObject("Pages");
    c.m_nPagesObject = 2;
    c.Printf("%d %d obj\n", 2, g);
    c.Printf("<<\n");
    c.Printf("/Type\t/Pages\n");
    if (pageCount == 1) {
        c.Printf("/Kids [ %d %d R ]\n", numbers[0], g);
    } else {
        c.Printf("/Kids [\n");
        for (int k = 0; k < pageCount; ++k)
            c.Printf("%d %d R\n", numbers[static_cast<size_t>(k)], g);
        c.Printf("]\n");
    }
    c.Printf("/Count %d\n", pageCount);
    c.Printf(">>\n");
    c.Printf("endobj\n");

    for (int k = 0; k < pageCount; ++k) {
        c.m_nExportPageNumber = k + m_doc.m_pageNumbering.start + 1;
        c.m_nObjectNumber = numbers[static_cast<size_t>(k)];
        // With facing pages, a right page's objects lie one page width further right in the
        // spread.
        c.m_nPageOffsetX = m_doc.IsFacingPages() && !CTelvaDoc::IsLeftPage(k) ? m_doc.GetPageSize().cx : 0;
        pages.Write(*PageAt(m_doc, k), k);
    }
    // The waiting fonts must be out before the table, which would otherwise list their numbers as
    // free.
    fonts.WritePending(c);
    WriteXref(c);
}

BOOL CPdfDocumentWriter::WriteFile(const CString& path, CString& error)
{
    return CExportFileTarget::WriteThroughMemory(
        path, [this](CFile& output) { Write(output); }, "The PDF file could not be made.", error);
}
