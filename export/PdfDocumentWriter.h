// Writes every page of a document into one PDF 1.4 file: header, catalog, pages tree, the
// pages, cross-reference table and trailer. Object numbers are fixed by a numbering pass first,
// so the pages tree can name every page in advance. The document is only read.
#pragma once

#include <string>

#include "export/PdfExportSettings.h"
#include "platform/mfc/Afx.h"

class CDC;
class CFile;
class CTelvaDoc;
class CObjectView;

class CPdfDocumentWriter {
public:
    // The view is the one objects ask about their drawing; it may be null for a document that
    // needs nothing of a view. The DC measures fonts; null writes standard metrics and embeds
    // nothing.
    CPdfDocumentWriter(CTelvaDoc& doc, CObjectView* pView, CDC* pDC, const PdfExportSettings& settings);

    // Writes the whole file at the output's position. A failing write raises the file's
    // exception.
    void Write(CFile& output);
    // Writes the file at the path through a private temporary file in the same folder, renamed
    // over the path only when everything was written; FALSE with the reason otherwise, and
    // nothing left at the path.
    BOOL WriteFile(const CString& path, CString& error);

    // The media and trim rectangles of an export with marks and bleeds, and the origin that
    // places the page on the trim rectangle.
    static void ComputeMarksBoxes(PdfExportSettings& settings, CSize page, CPoint& origin);

    const PdfExportSettings& GetSettings() const { return m_settings; }
    // The date text of the printer's marks; the current local time unless set.
    std::string m_dateText;

private:
    CTelvaDoc& m_doc;
    CObjectView* m_pView;
    CDC* m_pDC;
    PdfExportSettings m_settings;
};
