// A text block as the line export writer reads it: the block's text, runs and recorded
// positions, its line arrays, and its own fonts, script baselines, bullets and decorations. A
// line of the tabbed path hands its next run on with the turned-font selection and no colour.
#pragma once

#include "text/compose/LineExportSource.h"

class COTTextBlock;

// Holds a reference to the block and copies nothing, so the block must outlive this object, and an
// edit to the block shows in the next call.
class CTextBlockLineExportSource : public CLineExportSource {
public:
    // The tabbed flag is fixed for the object's life, so the tabbed and the plain path each need
    // an object built for them.
    CTextBlockLineExportSource(COTTextBlock& block, BOOL tabbed) : m_block(block), m_tabbed(tabbed) {}

    const CTextLayoutArrays& GetLayout() const override;
    LPCSTR GetText() const override;
    int GetTextLength() const override;
    CharFormat* GetRun(int index) const override;
    // Any index is accepted, being held to the recorded positions, while GetRun answers null
    // outside its range.
    int GetCharX(int index) const override;
    LONG GetCharKerning(int index) const override;
    int GetLineStart(int line) const override;
    int GetLineBaseline(int line) const override;
    // The line must exist, as the line arrays are read without a range check.
    int GetLineEndX(int line) const override;
    CPoint GetOrigin() const override;
    CPoint GetGlyphPivot(BOOL turned) const override;
    int GetRunAfterLine(const CComposedLine* pLine, int lineLast, LONG* pStart) const override;
    void SelectLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int entry) override;
    void SelectTabbedRunFont(CDC* pDC, CTextLayoutContext* pContext) override;
    // The direct flag is ignored; the tabbed flag given to the constructor is used instead.
    void SelectLineEndRunFont(CDC* pDC, CTextLayoutContext* pContext, BOOL direct) override;
    void SetRunScriptMetrics(CTextLayoutContext* pContext) override;
    void WriteRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int index, double angle) override;
    // Writes nothing when the current line is the last, so a caller need not test for that first.
    void WriteNextLineMatrix(CObjectView* pView, CTextLayoutContext* pContext, double angle) override;
    LONG GetScriptBaseline(const CTextLayoutContext* pContext, LONG y) const override;
    LONG GetUnderlineY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const override;
    LONG GetStrikeOutY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const override;
    LONG GetBulletX(const CTextLayoutContext* pContext) const override;
    void WriteBulletGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int x, int y, int cx, int cy,
                           double angle) override;
    // centre and angle are ignored, and x and y go to the block as they are.
    void AddBulletItem(CObjectView* pView, CTextLayoutContext* pContext, int x, int y, CPoint centre,
                       double angle) override;
    void WriteDecorationGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, BOOL underline, int y,
                               int x1, int x2, int cx, int cy, double angle) override;
    void AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2,
                           double angle) override;

private:
    COTTextBlock& m_block;
    // Read only in SelectLineEndRunFont.
    BOOL m_tabbed;
};
