// What a running vector export tells the objects that write themselves into it: the output,
// the page transform, and for PDF the object numbering and the page's resources. The document
// writer makes one for its run and attaches it to the view that exports; objects find it
// through that view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/DoublePoint.h"
#include "model/ExportOutput.h"
#include "export/GlyphRunWriter.h"
#include "export/ExportResourceTable.h"
#include "export/ExportWriter.h"
#include "export/PdfExportSettings.h"
#include "export/PdfWrittenResources.h"
#include "platform/mfc/Afx.h"

class CFile;
class CObjectView;


struct PdfXrefEntry {
    ULONGLONG offset = 0;
    int objectNumber = 0;
    int generation = 0;
    char type = 'n';
    std::string label;
};

// A gradient fill defined in an Illustrator file's setup, and the name objects refer to it by.
struct AIGradientRecord {
    CExportFill fill;
    std::string name;
};

class CExportContext : public CObject, public CExportOutput {
public:
    enum OutputKind { kIllustrator = 0, kEps = 1, kPdf = 2 };

    CExportContext() = default;
    ~CExportContext() override = default;

    // The context of the export the view runs, or null.
    static CExportContext* Find(const CObjectView* pView)
    {
        return dynamic_cast<CExportContext*>(CExportOutput::Find(pView));
    }
    // Attaches the context for the scope's life, however the export ends.
    class AttachScope {
    public:
        AttachScope(CExportContext& context, const CObjectView* pView) : m_context(context) { context.Attach(pView); }
        ~AttachScope() { m_context.Detach(); }
        AttachScope(const AttachScope&) = delete;
        AttachScope& operator=(const AttachScope&) = delete;

    private:
        CExportContext& m_context;
    };

    void WriteBytes(const void* data, size_t count) override;
    // A document point in page points.
    DoublePoint ToPage(int x, int y) const;
    DoublePoint ToPage(const POINT& point) const { return ToPage(point.x, point.y); }

    // Records the next object at the output's end and returns its number (one more than the
    // last); the caller writes the object right after.
    int BeginObject(const char* label);
    // Records an object whose number was reserved earlier.
    void BeginNumberedObject(int objectNumber, const char* label);

    CFile* m_pFile = nullptr;
    int m_nOutputKind = kPdf;
    int m_nPageHeight = 0;
    int m_nPageOffsetX = 0;
    CPoint m_ptOrigin;
    int m_nExportPageNumber = 1;
    CString m_strTitle;             // the document's title, for the printer's marks

    // Underline and strike-out lines, and the bullets and list numbers, that text objects
    // collect while they write; written after the text that collected them, then emptied.
    std::vector<DecorationLine> m_decorationLines;
    std::vector<ExportTextRun> m_bulletItems;

    // PDF numbering.
    PdfExportSettings m_pdfSettings;
    int m_nObjectNumber = 0;
    int m_nGeneration = 0;
    int m_nPagesObject = 2;
    std::vector<PdfXrefEntry> m_xrefEntries;
    int m_resourceCounters[5] = {0, 0, 0, 0, 0};   // /TT, /Im, /P, /CS, /GS

    // The page being collected or written, and the resources written so far.
    ExportResourceTable* m_pPageResources = nullptr;
    CPdfWrittenResources m_written;

    // Illustrator and EPS: the two export options, and the named gradients of the setup.
    BOOL m_bTextAsCurves = FALSE;
    BOOL m_bGradientAsBitmap = FALSE;
    std::vector<AIGradientRecord> m_aiGradients;
    // The name of the first gradient defined with this fill's colours, or null.
    const char* FindAIGradient(const FillRecord& fill) const;
    BOOL IsIllustrator() const { return m_nOutputKind == kIllustrator || m_nOutputKind == kEps; }
    // Illustrator and EPS: the point the text frame being written turns its lines about, and
    // the angle, that its composition leaves here for the line writers.
    CPoint m_ptTextPivot;
    double m_dTextAngle = 0.0;

    // ---- Frame text as it is written line by line ---------------------------------------------
    // The text attributes written last: made by the first frame that writes text, kept to the
    // export's end so that later frames write only what differs.
    std::unique_ptr<ExportTextStyle> m_pTextState;
    ExportTextStyle& GetTextState()
    {
        if (!m_pTextState)
            m_pTextState.reset(new ExportTextStyle);
        return *m_pTextState;
    }
    // Where the text written last stands (twips, turned with the frame), and the fill colour
    // the glyph outlines of text were written in last.
    CPoint m_ptTextPoint;
    COLORREF m_crTextFill = 0;
    // Text as curves: each character's glyph outline, by the export's one glyph writer, which
    // the document writers make when an export starts (and the first outline when none did).
    void MakeGlyphWriter(CObjectView* pView) { m_pGlyphWriter = CGlyphRunWriter::Make(pView); }
    void WriteCharOutline(CObjectView* pView, CDC* pDC, unsigned nChar, int x, int y, const CharFormat& run, int cx,
                          int cy, double angle) override;
    std::unique_ptr<CGlyphRunWriter> m_pGlyphWriter;
};
