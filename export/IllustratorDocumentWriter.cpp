/*
 * Turns the current page and its master into one PostScript-style stream, for Illustrator or as
 * EPS. Write sets up a local export context, measures the painted area, collects fonts and
 * pictures into a table, settles the two options, then prints header, setup, bodies and trailer in
 * that order. The private writers share the context through m_pContext, so they work only inside a
 * running Write. The options come before the header and setup because they decide which fonts are
 * named and whether gradients are defined. WriteFile wraps Write for a path on disk.
 */
#include "export/IllustratorDocumentWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/ProgramFolder.h"
#include "export/ExportFileTarget.h"
#include "export/ExportFontNames.h"
#include "export/IllustratorGradientWriter.h"
#include "export/IllustratorPageWriter.h"
#include "model/DrawPenBrush.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"

namespace {

// Each entry ends in its own newline, so the formats that print these add none. Entry 0 shares a
// line with its keyword in the header, and the other six become continuation lines.
const char* const kProcsets[7] = {
    "procset Adobe_level2_AI5 1.2 0\n",      "procset Adobe_typography_AI5 1.0 1\n",
    "procset AGM_Gradient 1.0 0\n",          "procset Adobe_ColorImage_AI6 1.1 0\n",
    "procset Adobe_Illustrator_AI5 1.3 0\n", "procset Adobe_pattern_AI5 1.0 \n",
    "procset Adobe_cshow 2.0 8\n",
};

// An empty name and kNoMaster both mean that the page shows no master.
bool NamesMaster(const CPage& page)
{
    return !page.m_strMasterName.IsEmpty() && page.m_strMasterName != CPage::kNoMaster;
}

// The master the current page shows, or null.
CPage* MasterOf(const CTelvaDoc& doc, CPage* page)
{
    if (page == nullptr || !NamesMaster(*page))
        return nullptr;
    return doc.FindMaster(page->m_strMasterName, doc.m_nCurrentPage);
}

// How far a page's objects lie right of the page at the origin: a spread's right-hand page
// (and a right master) sits one page width to the right.
int PageShift(const CTelvaDoc& doc)
{
    // With a page width of 12240, a right-hand page gives 12240 and a left-hand or single page
    // gives 0.
    return doc.IsFacingPages() && !CTelvaDoc::IsLeftPage(doc.m_nCurrentPage) ? doc.GetPageSize().cx : 0;
}

// The side comes from the master itself, not from the current page's number, so a page and its
// master can have different shifts.
int MasterShift(const CTelvaDoc& doc, const CPage* master)
{
    return master && !doc.IsLeftMaster(master) ? doc.GetPageSize().cx : 0;
}

// Moves the rectangle left by dx. An empty one comes back unmoved, so the (0, 0, 0, 0) that stands
// for nothing painted does not turn into an empty rectangle at -dx.
CRect Shifted(CRect r, int dx)
{
    if (!r.IsRectEmpty())
        r.OffsetRect(-dx, 0);
    return r;
}

// How far an object's paint reaches beyond its bounds: half the width of a stroked outline.
int StrokeReach(const CTelvaObj* obj)
{
    // A group reaches as far as its widest member, nested groups included, and an empty group
    // reaches 0. The caller adds this to the bounds of the whole group, so the result can be
    // larger than the paint but covers a wide outline at the edge.
    if (const auto* group = dynamic_cast<const CGroupObj*>(obj)) {
        int reach = 0;
        for (POSITION pos = group->m_members.GetHeadPosition(); pos != nullptr;)
            reach = std::max(reach, StrokeReach(static_cast<const CTelvaObj*>(group->m_members.GetNext(pos))));
        return reach;
    }
    // Half the width is rounded up: 15 gives (15 + 1) / 2 = 8. A negative width counts as 0 and
    // gives 0.
    if (const auto* shape = dynamic_cast<const CDrawPenBrush*>(obj))
        if (CExportWriter::IsOutlineVisible(shape->m_outline))
            return (std::max<LONG>(shape->m_outline.width, 0) + 1) / 2;
    return 0;
}

CRect PaintedBounds(const CTelvaObj* obj)
{
    // Bounds may have swapped edges. They are put in order before InflateRect, which would
    // otherwise shrink the rectangle. Edges 200 and 100 with an outline of 20 become 90 and 210.
    CRect r = obj->m_rcBounds;
    r.NormalizeRect();
    const int reach = StrokeReach(obj);
    r.InflateRect(reach, reach);
    return r;
}

// The area a page's objects paint, outlines included: the objects that lie on the current page,
// or for a master those that meet its side's frame. Objects on the pasteboard are no part of the
// picture, as in the picture exports; a page with nothing on it paints nothing.
CRect PaintedContent(const CTelvaDoc& doc, const CPage* page, bool master)
{
    CRect result(0, 0, 0, 0);
    if (page == nullptr || page->m_objects.IsEmpty())
        return result;
    const CRect frame = master ? doc.GetMasterSideFrame(page) : CRect();
    for (POSITION pos = page->m_objects.GetHeadPosition(); pos != nullptr;) {
        const CTelvaObj* obj = static_cast<const CTelvaObj*>(page->m_objects.GetNext(pos));
        CRect common;
        // The master test uses the bare bounds, and the outline is added only after an object
        // counts. A master object whose outline alone touches the frame is therefore left out.
        const bool counts = master ? common.IntersectRect(&obj->m_rcBounds, &frame) != FALSE
                                   : doc.IsOnPage(obj, doc.m_nCurrentPage) != FALSE;
        if (counts) {
            const CRect painted = PaintedBounds(obj);
            // An empty result is replaced, not joined, so the (0, 0, 0, 0) start does not count as
            // painted area.
            if (result.IsRectEmpty())
                result = painted;
            else
                result.UnionRect(&result, &painted);
        }
    }
    return result;
}

// The page's visible objects, master first, collect what they need.
void Collect(CExportContext& context, CObjectView* pView, CPage* master, CPage& page, ExportResourceTable& table)
{
    // CollectPDFResources receives only the view, so the table hangs on the context for the length
    // of this pass and is taken off again afterwards. The context has to be attached to the view
    // before this is called.
    context.m_pPageResources = &table;
    for (CPage* p : {master, &page})
        if (p)
            for (POSITION pos = p->m_objects.GetHeadPosition(); pos != nullptr;)
                static_cast<CTelvaObj*>(p->m_objects.GetNext(pos))->CollectPDFResources(pView);
    context.m_pPageResources = nullptr;
    // Runs once both pages are collected, so it sees the master's fonts and the page's fonts
    // together.
    table.RemoveDuplicateFonts();
}

}  // namespace

// The document, view and device context are borrowed and must outlive the writer. Any kind other
// than kEps is treated as Illustrator.
CIllustratorDocumentWriter::CIllustratorDocumentWriter(CTelvaDoc& doc, CObjectView* pView, CDC* pDC, int kind)
    : m_strDataFolder(GetProgramFolder() + "/resources"), m_doc(doc), m_pView(pView), m_pDC(pDC), m_nKind(kind)
{
}

// Each part is shifted to x = 0 before the two are joined. With a page width of 12240, an edge at
// 13240 on a right-hand page counts as 1000. Write passes the same two shifts to WriteBody, so the
// header's box agrees with the drawn objects only while both places use the same rule.
CRect CIllustratorDocumentWriter::GetExportBounds(const CTelvaDoc& doc)
{
    CPage* page = doc.GetPageOfKind(doc.m_nCurrentPage, FALSE);
    if (page == nullptr)
        return CRect(0, 0, 0, 0);
    CPage* master = MasterOf(doc, page);
    const CRect masterRect = master ? Shifted(PaintedContent(doc, master, true), MasterShift(doc, master)) : CRect();
    if (page->m_objects.IsEmpty())
        return master ? masterRect : CRect(0, 0, 0, 0);
    CRect bounds = Shifted(PaintedContent(doc, page, false), PageShift(doc));
    // An empty part is kept out of the join: a master that paints nothing leaves the page's bounds
    // alone, and a page that paints nothing takes the master's.
    if (master && !masterRect.IsRectEmpty()) {
        if (bounds.IsRectEmpty())
            bounds = masterRect;
        else
            bounds.UnionRect(&bounds, &masterRect);
    }
    return bounds;
}

// Either pointer may be null and is then skipped. Write uses the answer only to decide whether the
// text question is put.
BOOL CIllustratorDocumentWriter::PageHasText(CPage* pPage, CPage* pMaster)
{
    for (CPage* p : {pMaster, pPage})
        if (p)
            for (POSITION pos = p->m_objects.GetHeadPosition(); pos != nullptr;)
                if (static_cast<CTelvaObj*>(p->m_objects.GetNext(pos))->HasParagraphs())
                    return TRUE;
    return FALSE;
}

// Goes by the fill kind alone. WriteDefinitions tests more strictly, so TRUE here does not promise
// that a definition will be written.
BOOL CIllustratorDocumentWriter::HasGradientFills(const ExportResourceTable& table)
{
    return std::any_of(table.images.begin(), table.images.end(),
                       [](const ExportImageRecord& r) { return r.fill.Get().kind == FillRecord::kGradient; });
}

void CIllustratorDocumentWriter::Write(CFile& output)
{
    CExportContext context;
    // The private writers print through this pointer to a local, so they may be called only from
    // within this method.
    m_pContext = &context;
    context.m_pFile = &output;
    context.m_nOutputKind = m_nKind == kEps ? CExportContext::kEps : CExportContext::kIllustrator;
    context.m_nPageHeight = m_doc.GetPageSize().cy;
    context.m_ptOrigin = CPoint(0, 0);
    CExportContext::AttachScope attached(context, m_pView);
    context.MakeGlyphWriter(m_pView);
    m_doc.AssignSpreadObjectsForExport();

    CPage* page = m_doc.GetPageOfKind(m_doc.m_nCurrentPage, FALSE);
    if (page == nullptr)
        return;
    CPage* master = MasterOf(m_doc, page);
    const CRect bounds = GetExportBounds(m_doc);

    ExportResourceTable table;
    Collect(context, m_pView, master, *page, table);
    IllustratorExportOptions options;
    // Both defaults are TRUE for EPS and FALSE for Illustrator.
    options.textAsCurves = options.gradientAsBitmap = m_nKind == kEps;
    const BOOL hasText = PageHasText(page, master);
    const BOOL hasGradient = HasGradientFills(table);
    if ((hasText || hasGradient) && m_askOptions) {
        // The dialog works on a copy, so whatever it changed before a Cancel is dropped. After OK,
        // an answer is taken over only if its question was enabled.
        IllustratorExportOptions asked = options;
        asked.enableText = hasText;
        asked.enableGradient = hasGradient;
        if (m_askOptions(asked)) {
            if (hasText)
                options.textAsCurves = asked.textAsCurves;
            if (hasGradient)
                options.gradientAsBitmap = asked.gradientAsBitmap;
        }
    }
    // Both flags have to be on the context before WriteSetup, since the gradient writer reads
    // m_bGradientAsBitmap there.
    context.m_bTextAsCurves = options.textAsCurves;
    context.m_bGradientAsBitmap = options.gradientAsBitmap;

    // With text as curves the list stays empty, so the header names no fonts and the setup asks
    // for none and writes no encodings.
    std::vector<CString> fonts;
    if (!options.textAsCurves)
        for (const ExportFontRecord& font : table.fonts)
            fonts.push_back(CExportFontNames::GetPSFontName(font.face, font.bold, font.italic).c_str());

    WriteHeader(bounds, fonts);
    WriteSetup(fonts, table);
    context.Printf("%%AI5_BeginLayer\n");
    context.Printf("1 1 1 1 0 0 0 0 0 0 Lb\n");
    context.Printf("(Layer 1) Ln\n");
    // Current page 0 with a numbering start of 0 gives export number 1.
    context.m_nExportPageNumber = m_doc.m_nCurrentPage + m_doc.m_pageNumbering.start + 1;
    // The master goes first because later objects paint over earlier ones.
    if (master)
        WriteBody(*master, MasterShift(m_doc, master));
    WriteBody(*page, PageShift(m_doc));
    context.Printf("LB\n");
    context.Printf("%%AI5_EndLayer\n");
    WriteDataFile("ai7trailer.txt");
    m_pContext = nullptr;
}

void CIllustratorDocumentWriter::WriteHeader(const CRect& bounds, const std::vector<CString>& fonts)
{
    CExportContext& c = *m_pContext;
    const bool eps = m_nKind == kEps;
    // Printf halves percent signs: two in a format come out as one, and the four before a header
    // keyword come out as two.
    c.Printf(eps ? "%%!PS-Adobe-3.0 EPSF-3.0\n" : "%%!PS-Adobe-3.0\n");
    c.Printf("%%%%Creator: Adobe Illustrator(TM) 7.0 Exported from Quillomark 2.0\n");
    c.Printf("%%%%Title: (Quillomark 2.0 Export)\n");
    c.Printf("%%%%(Unknown) (Unknown)\n");

    // The bounds already lie at x = 0, so they are converted while no page offset is set. Taking
    // min and max afterwards makes the box independent of which corner ends up lower on the page.
    const DoublePoint a = c.ToPage(bounds.left, bounds.top);
    const DoublePoint b = c.ToPage(bounds.right, bounds.bottom);
    // Whole points that enclose the drawing: an outline half a point past the edge stays in.
    const CRect box(static_cast<int>(std::floor(std::min(a.x, b.x))),
                    static_cast<int>(std::floor(std::min(a.y, b.y))), static_cast<int>(std::ceil(std::max(a.x, b.x))),
                    static_cast<int>(std::ceil(std::max(a.y, b.y))));
    // Corners at 10.2 and 99.5 give 10 and 100 here, while the next line keeps the fractions to
    // four decimals.
    c.Printf("%%%%BoundingBox: %d %d %d %d\n", box.left, box.top, box.right, box.bottom);
    c.Printf("%%%%HiResBoundingBox:%-.4f %-.4f %-.4f %-.4f\n", std::min(a.x, b.x), std::min(a.y, b.y),
             std::max(a.x, b.x), std::max(a.y, b.y));
    c.Printf("%%%%DocumentProcessColors: Cyan, Magenta Yellow Black\n");
    for (size_t i = 0; i < fonts.size(); ++i)
        c.Printf(i == 0 ? "%%%%DocumentFonts: %s\n" : "%%%%+ %s\n", fonts[i].GetString());
    c.Printf("%%%%DocumentSuppliedResources: %s", kProcsets[0]);
    for (int i = 1; i < 7; ++i)
        c.Printf("%%%%+ %s", kProcsets[i]);
    if (eps)
        c.Printf("%%AI5_FileFormat 3.0\n");
    c.Printf("%%AI3_ColorUsage: Color\n");

    const CSize size = m_doc.GetPageSize();
    const DoublePoint p0 = c.ToPage(0, 0);
    const DoublePoint p1 = c.ToPage(size.cx, size.cy);
    CRect art(static_cast<int>(p0.x), static_cast<int>(p0.y), static_cast<int>(p1.x), static_cast<int>(p1.y));
    // The conversion may leave the corners in swapped order, and the width, height and centre
    // below need them sorted.
    art.NormalizeRect();
    const CPoint centre(art.left + art.Width() / 2, art.top + art.Height() / 2);
    // The template box is a single point, the centre written twice: an art box of 612 by 792 at
    // the origin gives 306 396 306 396.
    c.Printf("%%AI3_TemplateBox: %d %d %d %d\n", centre.x, centre.y, centre.x, centre.y);
    c.Printf("%%AI5_ArtSize: %d %d\n", art.Width(), art.Height());
    if (!eps)
        c.Printf("%%AI3_PaperRect: %d %d %d %d\n", static_cast<int>(p0.x), static_cast<int>(p0.y),
                 static_cast<int>(p1.x), static_cast<int>(p1.y));
    c.Printf("%%AI5_NumLayers: 1\n");
    c.Printf("%%AI5_FileFormat 3.0\n");
    c.Printf("%%%%EndComments\n");
}

void CIllustratorDocumentWriter::WriteSetup(const std::vector<CString>& fonts, const ExportResourceTable& table)
{
    CExportContext& c = *m_pContext;
    // EPS carries the whole prolog from the data file, while Illustrator output only names the
    // resources. EndSetup at the end is printed for both kinds, so the prolog file has to leave
    // the setup section open.
    if (m_nKind == kEps) {
        WriteDataFile("ai7prolog.txt");
    } else {
        c.Printf("%%%%BeginProlog\n");
        for (const char* procset : kProcsets)
            c.Printf("%%%%IncludeResource: %s", procset);
        c.Printf("%%%%EndProlog\n");
        c.Printf("%%%%BeginSetup\n");
    }
    for (const CString& font : fonts)
        c.Printf("%%%%IncludeFont: %s\n", font.GetString());
    WriteDataFile("ai7SetupAndEncode.txt");
    // Each font is re-encoded under its own name with an underscore in front, so Times-Roman
    // becomes _Times-Roman.
    for (const CString& font : fonts) {
        c.Printf("%%AI3_BeginEncoding: _%s %s", font.GetString(), font.GetString());
        c.Printf("\n");
        c.Printf("[/_%s/%s 0 0 1 TZ\n", font.GetString(), font.GetString());
        c.Printf("%%AI3_EndEncoding TrueType\n");
    }
    // Also refills the context's gradient list, so it has to run before the bodies are written.
    CIllustratorGradientWriter::WriteDefinitions(c, table);
    c.Printf("%%%%EndSetup\n");
}

// The data file unchanged; one that cannot be read ends the export with its file exception.
void CIllustratorDocumentWriter::WriteDataFile(const char* name)
{
    const CString path = m_strDataFolder + "/" + name;
    CFile file;
    CFileException error;
    // An open that fails without giving a cause is reported as file not found.
    if (!file.Open(path, CFile::modeRead, &error))
        AfxThrowFileException(error.m_cause == CFileException::none ? CFileException::fileNotFound : error.m_cause,
                              error.m_lOsError, path);
    const ULONGLONG length = file.GetLength();
    std::string bytes(static_cast<size_t>(length), '\0');
    // The file is read whole before any of it is written, so a short read throws without leaving
    // part of it in the output. An empty file is no error and adds nothing.
    if (length > 0 && file.Read(&bytes[0], static_cast<UINT>(length)) != length)
        AfxThrowFileException(CFileException::endOfFile, -1, path);
    m_pContext->WriteBytes(bytes.data(), bytes.size());
}

void CIllustratorDocumentWriter::WriteBody(CPage& page, int offsetX)
{
    // The offset holds for one body only and goes back to 0, so the master's shift cannot carry
    // over to the page. The page rectangle starts at x = 0 for either side.
    m_pContext->m_nPageOffsetX = offsetX;
    const CSize size = m_doc.GetPageSize();
    CIllustratorPageWriter::WriteBody(*m_pContext, page, m_pView, m_pDC, CRect(0, 0, size.cx, size.cy));
    m_pContext->m_nPageOffsetX = 0;
}

BOOL CIllustratorDocumentWriter::WriteFile(const CString& path, CString& error)
{
    // The general message for this kind, handed on together with the caller's error string. Write
    // runs inside WriteThroughMemory, on the file object that call supplies.
    const char* failure = m_nKind == kEps ? "The EPS file could not be made." : "The Illustrator file could not be made.";
    return CExportFileTarget::WriteThroughMemory(
        path, [this](CFile& output) { Write(output); }, failure, error);
}
