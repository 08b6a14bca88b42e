// An owner-drawn push button that shows a small glyph: an arrow pointing down, up, left or
// right, or a colour swatch with a drop arrow.
#pragma once

#include "platform/ui/Button.h"

class CDC;

class CColorButton : public CButton {
public:
    static constexpr WORD kDown = 1;
    static constexpr WORD kUp = 2;
    static constexpr WORD kLeft = 4;
    static constexpr WORD kRight = 8;
    static constexpr WORD kSwatch = 16;

    void SetKind(WORD nKind) { m_nKind = nKind; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void DrawGlyph(CDC* pDC, const CRect& rect);

    WORD m_nKind = 0;
    // The colour a swatch shows; the dialog owns it and keeps it alive with the button.
    const COLORREF* m_pValue = nullptr;

protected:
    // WM_USER+37: a new kind (wParam) and value (lParam).
    LRESULT OnSetSample(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static void DrawEdge(CDC* pDC, const CRect& rect, BOOL bSunken);
    static void DrawArrow(CDC* pDC, WORD nKind, CPoint centre);
};
