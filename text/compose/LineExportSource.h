// What the line export writer asks of the text object whose line it writes: the text, its runs
// and stored positions, the line arrays, and the object's own rules for fonts, script baselines,
// bullets and decorations. Text frames and text blocks each hand the writer one of these.
#pragma once

#include "platform/mfc/Afx.h"

class CComposedLine;
class CDC;
class CObjectView;
class CTextLayoutArrays;
class CTextLayoutContext;
struct CharFormat;

class CLineExportSource {
public:
    virtual ~CLineExportSource() = default;

    // ---- The text and its lines ----
    virtual const CTextLayoutArrays& GetLayout() const = 0;
    virtual LPCSTR GetText() const = 0;
    virtual int GetTextLength() const = 0;
    // The character run of the index, or null past the runs.
    virtual CharFormat* GetRun(int index) const = 0;
    // The stored x of a character in document twips (the last stored one past the array), and
    // the pair kerning before it.
    virtual int GetCharX(int index) const = 0;
    virtual LONG GetCharKerning(int index) const = 0;
    virtual int GetLineStart(int line) const = 0;
    // The baseline of a later line, as its export line feed moves to it.
    virtual int GetLineBaseline(int line) const = 0;
    // Where a tabbed line's last decoration ends.
    virtual int GetLineEndX(int line) const = 0;
    // What stored positions count from, and what glyphs of the line turn about.
    virtual CPoint GetOrigin() const = 0;
    virtual CPoint GetGlyphPivot(BOOL turned) const = 0;
    // The run after the line's last run, when the line's last character ends its run; -1 else.
    virtual int GetRunAfterLine(const CComposedLine* pLine, int lineLast, LONG* pStart) const = 0;

    // ---- Fonts and text state ----
    virtual void SelectLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int entry) = 0;
    // A tabbed line's entry font, with its kerning pairs.
    virtual void SelectTabbedRunFont(CDC* pDC, CTextLayoutContext* pContext) = 0;
    // The font of the run a line end hands on; direct: as it is, without the composer's extras.
    virtual void SelectLineEndRunFont(CDC* pDC, CTextLayoutContext* pContext, BOOL direct) = 0;
    virtual void SetRunScriptMetrics(CTextLayoutContext* pContext) = 0;
    // The text state of the run written where it differs from the export's.
    virtual void WriteRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int index, double angle) = 0;
    // PDF: the text point set on the next line after a line that ends inside its paragraph.
    virtual void WriteNextLineMatrix(CObjectView* pView, CTextLayoutContext* pContext, double angle) = 0;
    virtual LONG GetScriptBaseline(const CTextLayoutContext* pContext, LONG y) const = 0;
    virtual LONG GetUnderlineY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const = 0;
    virtual LONG GetStrikeOutY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const = 0;

    // ---- Bullets and decorations ----
    virtual LONG GetBulletX(const CTextLayoutContext* pContext) const = 0;
    virtual void WriteBulletGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int x, int y, int cx,
                                   int cy, double angle) = 0;
    virtual void AddBulletItem(CObjectView* pView, CTextLayoutContext* pContext, int x, int y, CPoint centre,
                               double angle) = 0;
    virtual void WriteDecorationGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, BOOL underline,
                                       int y, int x1, int x2, int cx, int cy, double angle) = 0;
    virtual void AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2,
                                   double angle) = 0;

    // ---- Page number fields (text frames) ----
    virtual BOOL HasPageNumberFields() const { return FALSE; }
    virtual CString GetPageNumberText(CObjectView* /*pView*/) const { return CString(); }
};
