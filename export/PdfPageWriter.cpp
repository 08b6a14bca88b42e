/*
 * Writes a page of the PDF: its dictionary, the resource objects it is the first to need, and its
 * content stream. Collect lets the objects of the master and the page record what they use;
 * WriteResourceDictionary then gives names and numbers to the records not yet in the document-wide
 * lists, Write outputs those new entries, and WriteContents draws the objects. Numbers are handed
 * out by advancing the context's object counter before the objects themselves are printed, so the
 * steps must keep their order. CountObjects uses the same walk over the resources to predict the
 * numbering without printing.
 */
#include "export/PdfPageWriter.h"

#include <functional>
#include <set>

#include "core/DrawUtils.h"
#include "export/PdfFontWriter.h"
#include "export/PdfImageWriter.h"
#include "export/PdfMarksWriter.h"
#include "export/PdfPatternWriter.h"
#include "export/ZlibStream.h"
#include "export/ExportContext.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/mfc/MemFile.h"

namespace {

// The values index kPrefixes, the context's name counters and the dictionary openings, so all of
// these must keep the same order.
enum ResourceKind { kFontKind = 0, kImageKind, kPatternKind, kColorSpaceKind, kGStateKind };
const char* const kPrefixes[5] = {"/TT", "/Im", "/P", "/CS", "/GS"};

// The face the printer's marks are captioned in.
ExportFontRecord MarksFont()
{
    ExportFontRecord font;
    // WriteContents looks up the captions' font by this same face name; a change here must be made
    // there as well.
    font.face = "Times New Roman";
    font.pitchAndFamily = 18;
    return font;
}

// The fraction is dropped, so 16838 twips give 841 points, not 841.9. Multiplying first matters,
// since 72 / 1440 alone is zero in integers.
int ToPoints(LONG twips) { return static_cast<int>(twips * 72 / 1440); }

// A null page counts as an empty one, which lets callers pass the result of FindMasterOf
// unchecked. The position has already moved on when visit runs.
void ForEachObject(CPage* page, const std::function<void(CTelvaObj*)>& visit)
{
    if (page == nullptr)
        return;
    for (POSITION pos = page->m_objects.GetHeadPosition(); pos != nullptr;)
        visit(static_cast<CTelvaObj*>(page->m_objects.GetNext(pos)));
}

// One overload for each entry type lets the generic walk store a record without knowing which
// member holds it.
void SetRecord(PdfFontEntry& e, const ExportFontRecord& r) { e.font = r; }
void SetRecord(PdfImageEntry& e, const ExportImageRecord& r) { e.image = r; }
void SetRecord(PdfPatternEntry& e, const ExportPatternRecord& r) { e.pattern = r; }
void SetRecord(PdfColorSpaceEntry& e, const ExportColorSpaceRecord& r) { e.space = r; }
void SetRecord(PdfGStateEntry& e, const ExportGStateRecord& r) { e.state = r; }

}  // namespace

// The date is read once, so the marks on all pages written by this object show the same text.
CPdfPageWriter::CPdfPageWriter(CTelvaDoc& doc, CObjectView* pView, CDC* pDC, CExportContext& context,
                               CPdfFontWriter& fonts)
    : m_dateText(CDrawUtils::GetCurrentDateText().GetString()),
      m_doc(doc),
      m_pView(pView),
      m_pDC(pDC),
      m_context(context),
      m_fonts(fonts)
{
}

CPage* CPdfPageWriter::FindMasterOf(CPage& page) const
{
    if (page.m_strMasterName.IsEmpty())
        return nullptr;
    return m_doc.FindMaster(page.m_strMasterName, m_doc.GetPageIndex(&page));
}

void CPdfPageWriter::Collect(CPage& page, ExportResourceTable& table)
{
    // The objects receive only the view, so the table reaches them through the context. The
    // pointer is cleared afterwards because the table is a local of the caller.
    m_context.m_pPageResources = &table;
    ForEachObject(FindMasterOf(page), [&](CTelvaObj* obj) { obj->CollectPDFResources(m_pView); });
    ForEachObject(&page, [&](CTelvaObj* obj) { obj->CollectPDFResources(m_pView); });
    m_context.m_pPageResources = nullptr;
    table.RemoveDuplicateFonts();
    table.RemoveDuplicateImages();
    // A page names only the fonts its content draws with: the marks' captions are the one text
    // the writer adds itself, so a page without text and without marks has no font at all.
    if (m_context.m_pdfSettings.includeMarksAndBleeds) {
        table.fonts.push_back(MarksFont());
        table.colorSpaces.push_back({"/Separation", "/All"});
        // The order of these states counts, as names are numbered in table order. The marks ask
        // for /GS0 and /GS2, which are the first and third pushed here when no state was recorded
        // earlier.
        table.gstates.push_back({1, 1, 0, 0});
        table.gstates.push_back({1, 1, 1, 1});
        table.gstates.push_back({0, 1, 0, 0});
    }
}

// Returns the number of the last object the page will use when its own number is first. With first
// = 10, a new image and a new graphics state the result is 10 + 2 + 1 + 2 = 15: page 10, image
// pair 11 and 12, state 13, contents 14, length 15.
int CPdfPageWriter::CountObjects(CPage& page, int first)
{
    ExportResourceTable table;
    Collect(page, table);
    int total = first;
    // The walk adds its entries to the written lists, so pages counted later do not count them
    // again. They carry object number 0 and must be gone before Write runs, which would otherwise
    // print references to object 0.
    ForEachResource(table, false, [&](int, int count) {
        total += count;
        return 0;
    });
    return total + 2;
}

// Takes the kinds in a fixed order and asks number for an object number once per new entry. If
// visit is given, it receives a null entry at the start of each kind and then the entry of each
// record, new or old.
void CPdfPageWriter::ForEachResource(const ExportResourceTable& table, bool named,
                                     const std::function<int(int kind, int count)>& number,
                                     const std::function<void(int kind, const PdfResourceEntry*)>& visit)
{
    CExportContext& c = m_context;
    CPdfWrittenResources& written = c.m_written;
    // Each record without an entry gets one at once, so a later record of the page finds it.
    auto walk = [&](int kind, const auto& records, auto& entries, auto find, auto countOf) {
        if (visit)
            visit(kind, nullptr);
        for (const auto& record : records) {
            const PdfResourceEntry* entry = find(record);
            if (entry == nullptr) {
                typename std::decay_t<decltype(entries)>::value_type fresh;
                SetRecord(fresh, record);
                fresh.name = kPrefixes[kind];
                // The counters move only when names are wanted, so a counting pass does not use up
                // names that the marks and the dictionary rely on.
                if (named)
                    fresh.name += std::to_string(c.m_resourceCounters[kind]++);
                fresh.objectCount = countOf(record);
                fresh.objectNumber = number(kind, fresh.objectCount);
                entries.push_back(fresh);
                // The pointer serves only until the next push_back, which may move the entries;
                // visit gets it before that.
                entry = &entries.back();
            }
            if (visit)
                visit(kind, entry);
        }
    };
    // The value of GetFontEmbedMode is used as the number of objects a font takes.
    walk(kFontKind, table.fonts, written.fonts, [&](const ExportFontRecord& r) { return written.FindFont(r); },
         [&](const ExportFontRecord& r) { return m_fonts.GetFontEmbedMode(r); });
    walk(kImageKind, table.images, written.images, [&](const ExportImageRecord& r) { return written.FindImage(r); },
         [](const ExportImageRecord&) { return 2; });
    // A pattern reserves six numbers plus one for each gradient step, so three steps take nine.
    // CPdfPatternWriter must stay within that reservation, or its objects would collide with those
    // that follow.
    walk(kPatternKind, table.patterns, written.patterns,
         [&](const ExportPatternRecord& r) { return written.FindPattern(r.fill.Get(), r.axisStart, r.axisEnd); },
         [](const ExportPatternRecord& r) { return 6 + CPdfPatternWriter::GetGradientStepCount(r.fill.Get()); });
    walk(kColorSpaceKind, table.colorSpaces, written.colorSpaces,
         [&](const ExportColorSpaceRecord& r) { return written.FindColorSpace(r); },
         [](const ExportColorSpaceRecord&) { return 1; });
    walk(kGStateKind, table.gstates, written.gstates,
         [&](const ExportGStateRecord& r) { return written.FindGState(r); }, [](const ExportGStateRecord&) { return 1; });
}

void CPdfPageWriter::WriteBoxes(CPage& page)
{
    (void)page;
    const PdfExportSettings& s = m_context.m_pdfSettings;
    const CSize size = m_doc.GetPageSize();
    const int W = ToPoints(size.cx), H = ToPoints(size.cy);
    const int g = m_context.m_nGeneration;
    // Without marks the five boxes coincide at the page size.
    if (!s.includeMarksAndBleeds) {
        m_context.Printf("/MediaBox [ %d %d %d %d ]\n", 0, 0, W, H);
        m_context.Printf("/Parent %d %d R \n", m_context.m_nPagesObject, g);
        for (const char* box : {"/BleedBox", "/TrimBox", "/CropBox", "/ArtBox"})
            m_context.Printf("%s [ %d %d %d %d ]\n", box, 0, 0, W, H);
        return;
    }
    // Every box from the computed media and trim rectangles and the bleeds, y turned upwards.
    const RECT& media = s.mediaBox;
    const RECT& trim = s.trimBox;
    const LONG mediaHeight = media.bottom - media.top;
    // Top and bottom change places because PDF counts y from the lower edge: with a media height
    // of 16000, a box from 1000 to 13000 gets 3000 and 15000 twips, printed as 150 and 750 points.
    auto box = [&](const char* name, LONG left, LONG top, LONG right, LONG bottom) {
        m_context.Printf("%s [ %d %d %d %d ]\n", name, ToPoints(left), ToPoints(mediaHeight - bottom),
                         ToPoints(right), ToPoints(mediaHeight - top));
    };
    box("/MediaBox", 0, 0, media.right - media.left, mediaHeight);
    m_context.Printf("/Parent %d %d R \n", m_context.m_nPagesObject, g);
    box("/BleedBox", trim.left - s.bleed.left, trim.top - s.bleed.top, trim.right + s.bleed.right,
        trim.bottom + s.bleed.bottom);
    box("/TrimBox", trim.left, trim.top, trim.right, trim.bottom);
    box("/CropBox", 0, 0, media.right - media.left, mediaHeight);
    box("/ArtBox", trim.left, trim.top, trim.right, trim.bottom);
}

// Runs in the middle of the page object and only reserves numbers; the resource objects follow
// once that object has ended. The outer dictionary is left open here, and the /ProcSet line in
// Write closes it.
void CPdfPageWriter::WriteResourceDictionary(const ExportResourceTable& table)
{
    CExportContext& c = m_context;
    static const char* const kOpenings[5] = {"/Font << \n", "/XObject << \n", "/Pattern << \n",
                                             "/ColorSpace << \n", "/ExtGState << \n"};
    const size_t sizes[5] = {table.fonts.size(), table.images.size(), table.patterns.size(),
                             table.colorSpaces.size(), table.gstates.size()};
    // Two objects sharing one resource name it once: a key may appear only once in a dictionary.
    std::set<std::string> listed;
    // Holds the kind whose inner dictionary is open, or -1. A kind without records gets no
    // dictionary, so a closing bracket is printed only for one that was really opened.
    int open = -1;
    c.Printf("/Resources << \n");
    ForEachResource(
        table, true,
        [&](int kind, int count) {
            // An image's length object comes first; the others start right after the last.
            if (kind == kImageKind) {
                // With the counter at 20 the image gets 22 and its length object 21, the pair
                // CPdfImageWriter expects.
                c.m_nObjectNumber += 2;
                return c.m_nObjectNumber;
            }
            // With the counter at 20 a resource of six objects gets 21, and the counter moves to
            // 26, the last number it may use.
            const int number = c.m_nObjectNumber + 1;
            c.m_nObjectNumber += count;
            return number;
        },
        [&](int kind, const PdfResourceEntry* entry) {
            if (entry == nullptr) {
                if (open >= 0)
                    c.Printf(">>\n");
                // The size is that of the page's table, not the number of new entries, so
                // resources written with an earlier page are still listed for this one.
                open = sizes[kind] > 0 ? kind : -1;
                if (open >= 0)
                    c.Printf("%s", kOpenings[kind]);
                return;
            }
            if (listed.insert(entry->name).second)
                c.Printf("%s %d %d R\n", entry->name.c_str(), entry->objectNumber, c.m_nGeneration);
        });
    if (open >= 0)
        c.Printf(">>\n");
}

// On entry the object counter must already hold this page's own number. On return it holds the
// number of the page's last object, the length of its contents.
void CPdfPageWriter::Write(CPage& page, int pageIndex)
{
    CExportContext& c = m_context;
    const int g = c.m_nGeneration;
    ExportResourceTable table;
    Collect(page, table);
    // The entries this page adds are those after the ones already written.
    const size_t fontsBefore = c.m_written.fonts.size();
    const size_t imagesBefore = c.m_written.images.size();
    const size_t patternsBefore = c.m_written.patterns.size();
    const size_t spacesBefore = c.m_written.colorSpaces.size();
    const size_t statesBefore = c.m_written.gstates.size();

    const int pageNumber = c.m_nObjectNumber;
    c.BeginNumberedObject(pageNumber, "Page");
    c.Printf("%d %d obj\n", pageNumber, g);
    c.Printf("<<\n");
    c.Printf("/Type\t/Page\n");
    WriteBoxes(page);
    WriteResourceDictionary(table);
    c.Printf("/ProcSet [ /PDF /Text /ImageC ] >>\n");
    // The dictionary has moved the counter past all resources of the page, so the contents take
    // the next number although they are written last.
    const int contents = ++c.m_nObjectNumber;
    c.Printf("/Contents %d %d R\n", contents, g);
    c.Printf(">>\n");
    c.Printf("endobj\n");

    // Fonts are handed over instead of being written at once; the font writer also receives the
    // page's operators later, in WriteContents.
    for (size_t i = fontsBefore; i < c.m_written.fonts.size(); ++i)
        m_fonts.WriteLater(c.m_written.fonts[i]);
    for (size_t i = imagesBefore; i < c.m_written.images.size(); ++i)
        CPdfImageWriter::Write(c, m_doc, c.m_written.images[i]);
    for (size_t i = patternsBefore; i < c.m_written.patterns.size(); ++i)
        CPdfPatternWriter::Write(c, c.m_written.patterns[i]);
    for (size_t i = spacesBefore; i < c.m_written.colorSpaces.size(); ++i) {
        const PdfColorSpaceEntry& e = c.m_written.colorSpaces[i];
        c.BeginNumberedObject(e.objectNumber, e.name.c_str());
        c.Printf("%d %d obj\n", e.objectNumber, g);
        c.Printf("[\n");
        c.Printf("/Separation /All\n");
        // The function turns a tint into the same share of all four inks for devices that cannot
        // address every plate directly: 0.5 becomes half cyan, magenta, yellow and black.
        c.Printf("/DeviceCMYK << /FunctionType 2 /Domain [ 0 1 ] /C0 [ 0 0 0 0 ] /C1 [ 1 1 1 1 ] /Range [ 0 1 0 1 0 "
                 "1 0 1 ] /N 1 >> \n");
        c.Printf("]\n");
        c.Printf("endobj\n");
    }
    for (size_t i = statesBefore; i < c.m_written.gstates.size(); ++i) {
        const PdfGStateEntry& e = c.m_written.gstates[i];
        c.BeginNumberedObject(e.objectNumber, e.name.c_str());
        c.Printf("%d %d obj\n", e.objectNumber, g);
        c.Printf("<<\n");
        c.Printf("/Type /ExtGState\n");
        c.Printf("/OPM %d \n", e.state.overprintMode);
        c.Printf(e.state.strokeAdjust ? "/SA true\n" : "/SA false\n");
        // Lower-case op governs fills and upper-case OP strokes. A PDF reader applies OP to both
        // when op is absent, so each is stated.
        c.Printf(e.state.fillOverprint ? "/op true\n" : "/op false\n");
        c.Printf(e.state.strokeOverprint ? "/OP true\n" : "/OP false\n");
        c.Printf(">>\n");
        c.Printf("endobj\n");
    }
    // WriteContents takes its object number from the counter, which must therefore match the
    // reference already printed in the page dictionary.
    c.m_nObjectNumber = contents;
    WriteContents(page, pageIndex);
}

void CPdfPageWriter::WriteContents(CPage& page, int pageIndex)
{
    CExportContext& c = m_context;
    const int g = c.m_nGeneration;
    const int contents = c.m_nObjectNumber;
    CFile* output = c.m_pFile;

    // The operators gather in memory, so the dictionary can say truthfully whether they are
    // compressed and the length is exact.
    CMemFile operators(1 << 16);
    // From here on the context's output, including what the objects draw, goes to memory.
    c.m_pFile = &operators;
    try {
        c.Printf("/Layer << /Title (Layer 1) /Visible true /Preview true\n");
        c.Printf("/Editable true /Printed true /Dimmed false /Color [20224 32768 65535 ] /flatLayer false "
                 "/Transparency false >> BDC\n");
        // The master is drawn first so that the page's own objects lie on top of it.
        if (CPage* master = FindMasterOf(page)) {
            // With a start of 0, the page at index 4 is numbered 5.
            c.m_nExportPageNumber = m_doc.m_pageNumbering.start + pageIndex + 1;
            const int savedOffset = c.m_nPageOffsetX;
            // Objects of a master that is not the left one are shifted by a page width. The old
            // offset must be back before the page's own objects are drawn.
            c.m_nPageOffsetX = m_doc.IsLeftMaster(master) ? 0 : m_doc.GetPageSize().cx;
            ForEachObject(master, [&](CTelvaObj* obj) { obj->WritePDF(m_pView, m_pDC); });
            c.m_nPageOffsetX = savedOffset;
        }
        ForEachObject(&page, [&](CTelvaObj* obj) { obj->WritePDF(m_pView, m_pDC); });
        c.Printf("EMC\n");
        if (c.m_pdfSettings.includeMarksAndBleeds) {
            std::string title = c.m_strTitle.GetString();
            const std::string extension = ".qmk";
            // The length is tested first because the subtraction would wrap around for a short
            // title. "Cover" becomes "Cover.qmk" and "Cover.qmk" stays, but the comparison minds
            // case, so "Cover.QMK" gets a second ending.
            if (title.size() < extension.size() ||
                title.compare(title.size() - extension.size(), extension.size(), extension) != 0)
                title += extension;
            // The lookup finds the caption font because Collect recorded it and the dictionary
            // step put it in the written list.
            CPdfMarksWriter::Write(c, c.m_written.GetFontResourceName("Times New Roman", 0, 0), title,
                                   c.m_nExportPageNumber, m_dateText);
        }
    } catch (...) {
        // Without this the context would keep pointing at the local memory file after it is
        // destroyed.
        c.m_pFile = output;
        throw;
    }
    c.m_pFile = output;

    const BYTE* data = operators.GetData();
    const size_t size = static_cast<size_t>(operators.GetLength());
    // The font writer gets the operators before they are deflated, while they are still readable.
    m_fonts.NoteContent(data, size);
    std::string packed;
    // If deflating fails the plain operators are written, and the dictionary names the filter only
    // when the packed bytes are used.
    const bool compress = c.m_pdfSettings.compressTextAndLineArt != 0 &&
                          CZlibStream::DeflateBuffer(data, size, packed, 6) == 0;
    c.BeginNumberedObject(contents, "Contents");
    c.Printf("%d %d obj\n", contents, g);
    // The length object's number is claimed here, which leaves the counter at the last number the
    // page uses.
    c.m_nObjectNumber = contents + 1;
    if (compress)
        c.Printf("<< /Filter /FlateDecode /Length %d %d R >>\n", contents + 1, g);
    else
        c.Printf("<< /Length %d %d R >>\n", contents + 1, g);
    c.Printf("stream\n");
    size_t length = size;
    if (compress) {
        c.WriteBytes(packed.data(), packed.size());
        // The length must match the bytes really written: the packed size when compressed, and in
        // neither case the newline before endstream.
        length = packed.size();
    } else {
        c.WriteBytes(data, size);
    }
    c.Printf("\n");
    c.Printf("endstream\n");
    c.Printf("endobj\n");
    c.BeginNumberedObject(contents + 1, "Contents Length");
    c.Printf("%d %d obj\n", contents + 1, g);
    c.Printf("%d \n", static_cast<int>(length));
    c.Printf("endobj\n");
}
