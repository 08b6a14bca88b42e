// A window split into panes (rows and columns of views) with draggable bars between them.
// Dynamic splitters make new views of the same document when the user splits.
#pragma once

#include <vector>

#include "platform/res/FrameworkIds.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Wnd.h"

#define SPLS_DYNAMIC_SPLIT 0x0100
#define SPLS_INVERT_TRACKER 0x0200

class CView;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();

    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
                UINT nID = AFX_IDW_PANE_FIRST);
protected:
    // CWnd's own forms are for this class's making only, not for its users.
    using CWnd::Create;
public:
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);
    virtual void RecalcLayout();

    // Dynamic splitters: a new row or column of views of the same document, or one taken away.
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);
    // Window > Split: splits in the middle where the splitter still can.
    virtual BOOL DoKeyboardSplit();

    static const int kSplitterGap = 6;

protected:
    struct Extent {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnCancelMode();

    // The bar under the point: 1 + row index for a horizontal bar below that row, -(1 + col)
    // for a vertical bar right of that column, 0 for none.
    int HitTestBar(CPoint point) const;
    BOOL CreateDynamicView(int row, int col);
    void LayOut(std::vector<Extent>& extents, int total);
    CView* FirstView() const;

    int m_nMaxRows = 1;
    int m_nMaxCols = 1;
    int m_nRows = 0;
    int m_nCols = 0;
    BOOL m_bDynamic = FALSE;
    SIZE m_sizeMin = {10, 10};
    const CRuntimeClass* m_pDynamicViewClass = nullptr;
    std::vector<Extent> m_rows;
    std::vector<Extent> m_cols;
    int m_nTracking = 0;      // the bar being dragged, as HitTestBar gives it
    CPoint m_ptTrack;

    DECLARE_MESSAGE_MAP()
};
