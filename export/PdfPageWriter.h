// One page of a PDF export: the numbering pass that says how many objects the page takes, and
// the writing of its page object with boxes and resources, the resources no earlier page
// wrote, and its content stream with the stream's length.
#pragma once

#include <string>

class CDC;
class CExportContext;
class CPage;
class CPdfFontWriter;
class CTelvaDoc;
class CTelvaView;
struct ExportResourceTable;

class CPdfPageWriter {
public:
    CPdfPageWriter(CTelvaDoc& doc, CTelvaView* pView, CDC* pDC, CExportContext& context, CPdfFontWriter& fonts);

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
    void WriteResourceDictionary(ExportResourceTable& table, ExportResourceTable& fresh);
    void WriteNewResources(ExportResourceTable& fresh);
    void WriteContents(CPage& page, int pageIndex);

    CTelvaDoc& m_doc;
    CTelvaView* m_pView;
    CDC* m_pDC;
    CExportContext& m_context;
    CPdfFontWriter& m_fonts;
};
