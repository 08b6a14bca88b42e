// Writes the current page of a document, with its master page, as one Adobe Illustrator 7 file
// or as an EPS file in Illustrator syntax: the header comments, the prolog and setup from the
// program's data files, the page's fonts and gradient definitions, the master's and the page's
// objects in one layer, and the trailer. The right-hand page of a spread is written at x = 0
// through the page offset; the document is only read.
#pragma once

#include <functional>
#include <vector>

#include "platform/mfc/Afx.h"

class CDC;
class CFile;
class CPage;
class CTelvaDoc;
class CObjectView;
struct ExportResourceTable;

// The two questions of the Export Options dialog: defaults and enable flags in, answers out.
struct IllustratorExportOptions {
    BOOL textAsCurves = FALSE;
    BOOL gradientAsBitmap = FALSE;
    BOOL enableText = FALSE;
    BOOL enableGradient = FALSE;
};

class CIllustratorDocumentWriter {
public:
    enum Kind { kIllustrator = 0, kEps = 1 };

    CIllustratorDocumentWriter(CTelvaDoc& doc, CObjectView* pView, CDC* pDC, int kind);

    // Writes the whole file at the output's position. A data file that cannot be read raises a
    // file exception.
    void Write(CFile& output);
    // Writes the file at the path through a private temporary file in the same folder, renamed
    // over the path only when everything was written; FALSE with the reason otherwise.
    BOOL WriteFile(const CString& path, CString& error);

    // The area the current page's drawing paints, outlines and its master's objects included
    // (twips, page at x = 0).
    static CRect GetExportBounds(const CTelvaDoc& doc);
    // Whether the master (first) or the page holds an object with paragraphs at its top level.
    static BOOL PageHasText(CPage* pPage, CPage* pMaster);
    // Whether the collected pictures include a gradient fill.
    static BOOL HasGradientFills(const ExportResourceTable& table);

    // Asked when the page has text or gradient fills, with the kind's defaults; answers TRUE for
    // OK. Without it, or on Cancel, the defaults stay and the export goes on.
    std::function<BOOL(IllustratorExportOptions&)> m_askOptions;
    // The folder of "ai7prolog.txt", "ai7SetupAndEncode.txt" and "ai7trailer.txt"; the program
    // folder's "resources" unless set.
    CString m_strDataFolder;

private:
    void WriteHeader(const CRect& bounds, const std::vector<CString>& fonts);
    void WriteSetup(const std::vector<CString>& fonts, const ExportResourceTable& table);
    void WriteDataFile(const char* name);
    void WriteBody(CPage& page, int offsetX);

    CTelvaDoc& m_doc;
    CObjectView* m_pView;
    CDC* m_pDC;
    int m_nKind;
    class CExportContext* m_pContext = nullptr;
};
