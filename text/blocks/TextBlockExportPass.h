// One pass of a text block's composed lines into the vector export the view runs: the lines
// composed on the view, a layout context at the first line of the range with the first run's
// font in the DC, the export's text state loaded from that run, and the shift of vertical
// alignment applied to the stored character positions. Its writer puts its head after Begin,
// then the lines go out through the block's own line output in export mode; the pass gives the
// DC, the text and the block's lines back however it ends.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CComposedLine;
class CDC;
class CExportContext;
class CObjectView;
class COTTextBlock;
class CTextLayoutContext;

class CTextBlockExportPass {
public:
    enum class Mode { kCurves, kIllustrator, kPdf };

    CTextBlockExportPass(COTTextBlock& block, CObjectView* pView, CDC* pDC, CExportContext& context, Mode mode);
    virtual ~CTextBlockExportPass();
    CTextBlockExportPass(const CTextBlockExportPass&) = delete;
    CTextBlockExportPass& operator=(const CTextBlockExportPass&) = delete;

    // FALSE when the block has no line or no run to write from; nothing is written then.
    BOOL Begin();
    // Every line of the range down to the text area's bottom.
    void WriteLines();
    // The block's lines are dropped (unless it is being edited) and the DC, the text and the
    // working records are given back. The destructor finishes a pass that was not.
    void Finish();

    CTextLayoutContext& Run() const { return *m_pRun; }
    CComposedLine& Line() const { return *m_pLine; }
    int FirstLine() const { return m_range.x; }
    int LastLine() const { return m_range.y; }
    // What vertical alignment moved the lines down by (twips).
    LONG Shift() const { return m_shift; }
    // The block's text rectangle.
    const CRect& TextRect() const { return m_text; }
    // The y of the first line's origin before the alignment shift.
    LONG FirstOriginY() const { return m_firstOriginY; }

protected:
    // The block's line output in export mode, and the paragraph step between lines; a turned
    // block writes through its own.
    virtual void OutputLine(BOOL tabbed);
    virtual void StepParagraph();

    COTTextBlock& m_block;
    CObjectView* m_pView;
    CDC* m_pDC;
    CExportContext& m_context;
    Mode m_mode;
    CTextLayoutContext* m_pRun = nullptr;
    CComposedLine* m_pLine = nullptr;
    BOOL m_bLocked = FALSE;
    CPoint m_range{0, -1};
    CRect m_text;
    LONG m_bottomLimit = 0;
    LONG m_shift = 0;
    LONG m_firstOriginY = 0;

private:
    BOOL IsTabbedLine() const;
    void PrepareLine(BOOL tabbed);
};
