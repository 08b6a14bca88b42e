// The New From Template dialog's preview list: the current category's previews in a scrolling
// grid of cells with their titles. A click selects a preview, a double-click chooses it.
#pragma once

#include "platform/mfc/PtrArray.h"
#include "platform/ui/Wnd.h"

class CDC;
class CScrollBar;
struct TemplateRecord;

class CTemplateListWnd : public CWnd {
public:
    static constexpr UINT kNotifyMessage = WM_USER + 36;
    static constexpr WPARAM kNotifyDoubleClick = 2;
    static constexpr WPARAM kNotifyClick = 3;

    void SetColumns(int nColumns, int nCount);
    void SetCount(int nCount) { m_nCount = nCount; }
    // Cells of (width less a scroll bar) / columns by height / 3; the last three values are the
    // preview's page width in twips, the frame flag and the title position, kept for the caller.
    void SetLayout(const CRect& rect, int nSelected, int nPageTwips, int nFramed, int nTitlePlace);
    void SetTemplates(const CPtrArray* pTemplates) { m_pTemplates = pTemplates; }
    int GetSelected() const { return m_nSelected; }
    void SetSelected(int nSelected) { m_nSelected = nSelected; }
    void RecalcScrollRange();
    void ScrollToTop();
    // The cell under a client point, -1 when there is none.
    int HitTest(CPoint point) const;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    int RowCount() const;
    CRect CellRect(int index) const;
    void DrawCell(CDC& dc, int index);
    void DrawPreview(CDC& dc, const TemplateRecord& record, const CRect& area);
    void Notify(WPARAM code);

    const CPtrArray* m_pTemplates = nullptr;
    int m_nColumns = 3;
    int m_nCount = 0;
    int m_nSelected = 0;
    int m_nTopRow = 0;
    CSize m_sizeCell{0, 0};
    int m_nPageTwips = 1080;
    int m_nFramed = 1;
    int m_nTitlePlace = 0;
};
