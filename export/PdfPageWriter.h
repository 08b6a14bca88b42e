// One page of a PDF export: the numbering pass that says how many objects the page takes, and
// the writing of its page object with boxes and resources, the resources no earlier page
// wrote, and its content stream with the stream's length.
#pragma once

#include <functional>
#include <string>

class CDC;
class CExportContext;
class CPage;
class CPdfFontWriter;
class CTelvaDoc;
class CObjectView;
struct ExportResourceTable;
struct PdfResourceEntry;

class CPdfPageWriter {
public:
    CPdfPageWriter(CTelvaDoc& doc, CObjectView* pView, CDC* pDC, CExportContext& context, CPdfFontWriter& fonts);

    // The number of the page's last object when its first is `first`; registers the page's new
    // resources in the context's written table, as writing will.
    int CountObjects(CPage& page, int first);
    // Writes the page whose object number the context holds; afterwards the context's object
    // number is the page's last.
    void Write(CPage& page, int pageIndex);

    // The date of the printer's marks; fixed by tests.
    std::string m_dateText;

private:
    void Collect(CPage& page, ExportResourceTable& table);
    CPage* FindMasterOf(CPage& page) const;
    void WriteBoxes(CPage& page);
    // Every resource record of the page in file order, with its entry among the written ones;
    // visit sees each category first with no entry. `number` numbers a new entry of `count`
    // objects; `named` gives new entries their names.
    void ForEachResource(const ExportResourceTable& table, bool named,
                         const std::function<int(int kind, int count)>& number,
                         const std::function<void(int kind, const PdfResourceEntry*)>& visit = {});
    void WriteResourceDictionary(const ExportResourceTable& table);
    void WriteContents(CPage& page, int pageIndex);

    CTelvaDoc& m_doc;
    CObjectView* m_pView;
    CDC* m_pDC;
    CExportContext& m_context;
    CPdfFontWriter& m_fonts;
};
