#include "platform/ui/SplitterWnd.h"

#include <algorithm>

#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd() = default;

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pContext == nullptr || pContext->m_pNewViewClass == nullptr || nMaxRows < 1 ||
        nMaxCols < 1 || nMaxRows > 16 || nMaxCols > 16)
        return FALSE;
    m_bDynamic = TRUE;
    m_nMaxRows = nMaxRows;
    m_nMaxCols = nMaxCols;
    m_sizeMin = sizeMin;
    m_pDynamicViewClass = pContext->m_pNewViewClass;
    m_nRows = m_nCols = 1;
    m_rows.assign(1, Extent{0, sizeMin.cy, 0});
    m_cols.assign(1, Extent{0, sizeMin.cx, 0});
    // The panes carry their own scroll bars here; the splitter keeps only its own style bits.
    DWORD style = (dwStyle & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD;
    if (!CreateEx(0, nullptr, nullptr, style & ~0xFFFFu, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    if (!CreateView(0, 0, m_pDynamicViewClass, CSize(0, 0), pContext)) {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16)
        return FALSE;
    m_bDynamic = FALSE;
    m_nMaxRows = m_nRows = nRows;
    m_nMaxCols = m_nCols = nCols;
    m_rows.assign(static_cast<size_t>(nRows), Extent{0, 0, 0});
    m_cols.assign(static_cast<size_t>(nCols), Extent{0, 0, 0});
    return CreateEx(0, nullptr, nullptr, (dwStyle & ~0xFFFFu) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols || pViewClass == nullptr || GetPane(row, col) != nullptr)
        return FALSE;
    CObject* created = pViewClass->CreateObject();
    CWnd* pane = dynamic_cast<CWnd*>(created);
    if (pane == nullptr) {
        delete created;
        return FALSE;
    }
    m_rows[static_cast<size_t>(row)].ideal = std::max<int>(m_rows[static_cast<size_t>(row)].ideal, sizeInit.cy);
    m_cols[static_cast<size_t>(col)].ideal = std::max<int>(m_cols[static_cast<size_t>(col)].ideal, sizeInit.cx);
    CCreateContext context;
    if (pContext != nullptr)
        context = *pContext;
    context.m_pNewViewClass = pViewClass;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL;
    // A pane that fails deletes itself (PostNcDestroy).
    if (!pane->Create(nullptr, nullptr, style, CRect(0, 0, 0, 0), this, static_cast<UINT>(IdFromRowCol(row, col)), &context))
        return FALSE;
    if (IsWindowVisible())
        RecalcLayout();
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    const Extent& e = m_rows.at(static_cast<size_t>(row));
    cyCur = e.current;
    cyMin = e.minimum;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_rows[static_cast<size_t>(row)].ideal = cyIdeal;
    m_rows[static_cast<size_t>(row)].minimum = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const Extent& e = m_cols.at(static_cast<size_t>(col));
    cxCur = e.current;
    cxMin = e.minimum;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= static_cast<int>(m_cols.size()))
        return;
    m_cols[static_cast<size_t>(col)].ideal = cxIdeal;
    m_cols[static_cast<size_t>(col)].minimum = cxMin;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const { return GetDlgItem(IdFromRowCol(row, col)); }

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    if (pWnd == nullptr || pWnd->GetParent() != this)
        return FALSE;
    int id = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    if (id < 0 || id >= 256)
        return FALSE;
    if (pRow != nullptr)
        *pRow = id / 16;
    if (pCol != nullptr)
        *pCol = id % 16;
    return TRUE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* frame = GetParentFrame();
    CWnd* view = frame != nullptr ? reinterpret_cast<CWnd*>(frame->GetActiveView()) : nullptr;
    if (view == nullptr || !IsChildPane(view, pRow, pCol))
        view = GetFocus();
    if (view == nullptr || !IsChildPane(view, pRow, pCol))
        return nullptr;
    return view;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pane = pWnd != nullptr ? pWnd : GetPane(row, col);
    CView* view = dynamic_cast<CView*>(pane);
    CFrameWnd* frame = GetParentFrame();
    if (view != nullptr && frame != nullptr)
        frame->SetActiveView(view);
    else if (pane != nullptr)
        pane->SetFocus();
}

// Each row or column gets its ideal size while there is room; the last one takes what is left.
void CSplitterWnd::LayOut(std::vector<Extent>& extents, int total)
{
    int left = total;
    for (size_t i = 0; i < extents.size(); ++i) {
        bool last = i + 1 == extents.size();
        int size = last ? left : std::min(std::max(extents[i].ideal, 0), std::max(left - kSplitterGap, 0));
        extents[i].current = std::max(size, 0);
        left -= size + (last ? 0 : kSplitterGap);
    }
}

void CSplitterWnd::RecalcLayout()
{
    CRect client;
    GetClientRect(&client);
    LayOut(m_rows, client.Height());
    LayOut(m_cols, client.Width());
    int y = 0;
    for (int row = 0; row < m_nRows; ++row) {
        int x = 0;
        int height = m_rows[static_cast<size_t>(row)].current;
        for (int col = 0; col < m_nCols; ++col) {
            int width = m_cols[static_cast<size_t>(col)].current;
            CWnd* pane = GetPane(row, col);
            if (pane != nullptr)
                pane->MoveWindow(x, y, width, height);
            x += width + kSplitterGap;
        }
        y += height + kSplitterGap;
    }
    Invalidate(FALSE);
}

CView* CSplitterWnd::FirstView() const
{
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (auto* view = dynamic_cast<CView*>(GetPane(row, col)))
                return view;
    return nullptr;
}

// A new pane shows the same document as the others, through a view of the dynamic class.
BOOL CSplitterWnd::CreateDynamicView(int row, int col)
{
    CView* existing = FirstView();
    CCreateContext context;
    context.m_pNewViewClass = m_pDynamicViewClass;
    context.m_pCurrentDoc = existing != nullptr ? existing->GetDocument() : nullptr;
    context.m_pLastView = existing;
    context.m_pCurrentFrame = GetParentFrame();
    if (!CreateView(row, col, m_pDynamicViewClass, CSize(0, 0), &context))
        return FALSE;
    CWnd* pane = GetPane(row, col);
    if (pane != nullptr)
        pane->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    if (!m_bDynamic || m_nRows >= m_nMaxRows || cyBefore < m_sizeMin.cy)
        return FALSE;
    m_rows[0].ideal = cyBefore;
    m_rows.push_back(Extent{0, m_sizeMin.cy, 0});
    ++m_nRows;
    for (int col = 0; col < m_nCols; ++col) {
        if (!CreateDynamicView(m_nRows - 1, col)) {
            DeleteRow(m_nRows - 1);
            return FALSE;
        }
    }
    RecalcLayout();
    return TRUE;
}

BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    if (!m_bDynamic || m_nCols >= m_nMaxCols || cxBefore < m_sizeMin.cx)
        return FALSE;
    m_cols[0].ideal = cxBefore;
    m_cols.push_back(Extent{0, m_sizeMin.cx, 0});
    ++m_nCols;
    for (int row = 0; row < m_nRows; ++row) {
        if (!CreateDynamicView(row, m_nCols - 1)) {
            DeleteColumn(m_nCols - 1);
            return FALSE;
        }
    }
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::DeleteRow(int rowDelete)
{
    if (m_nRows <= 1 || rowDelete < 0 || rowDelete >= m_nRows)
        return;
    CFrameWnd* frame = GetParentFrame();
    for (int col = 0; col < m_nCols; ++col) {
        CWnd* pane = GetPane(rowDelete, col);
        if (pane == nullptr)
            continue;
        if (frame != nullptr && reinterpret_cast<CWnd*>(frame->GetActiveView()) == pane)
            frame->SetActiveView(nullptr, FALSE);
        pane->DestroyWindow();
    }
    // The panes below move up a row: their ids follow their places.
    for (int row = rowDelete + 1; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (CWnd* pane = GetPane(row, col))
                pane->SetDlgCtrlID(IdFromRowCol(row - 1, col));
    m_rows.erase(m_rows.begin() + rowDelete);
    --m_nRows;
    if (frame != nullptr && frame->GetActiveView() == nullptr)
        SetActivePane(0, 0);
    RecalcLayout();
}

void CSplitterWnd::DeleteColumn(int colDelete)
{
    if (m_nCols <= 1 || colDelete < 0 || colDelete >= m_nCols)
        return;
    CFrameWnd* frame = GetParentFrame();
    for (int row = 0; row < m_nRows; ++row) {
        CWnd* pane = GetPane(row, colDelete);
        if (pane == nullptr)
            continue;
        if (frame != nullptr && reinterpret_cast<CWnd*>(frame->GetActiveView()) == pane)
            frame->SetActiveView(nullptr, FALSE);
        pane->DestroyWindow();
    }
    for (int row = 0; row < m_nRows; ++row)
        for (int col = colDelete + 1; col < m_nCols; ++col)
            if (CWnd* pane = GetPane(row, col))
                pane->SetDlgCtrlID(IdFromRowCol(row, col - 1));
    m_cols.erase(m_cols.begin() + colDelete);
    --m_nCols;
    if (frame != nullptr && frame->GetActiveView() == nullptr)
        SetActivePane(0, 0);
    RecalcLayout();
}

BOOL CSplitterWnd::DoKeyboardSplit()
{
    CRect client;
    GetClientRect(&client);
    BOOL split = FALSE;
    if (m_nRows < m_nMaxRows)
        split = SplitRow(client.Height() / 2) || split;
    if (m_nCols < m_nMaxCols)
        split = SplitColumn(client.Width() / 2) || split;
    return split;
}

int CSplitterWnd::HitTestBar(CPoint point) const
{
    int y = 0;
    for (int row = 0; row + 1 < m_nRows; ++row) {
        y += m_rows[static_cast<size_t>(row)].current;
        if (point.y >= y && point.y < y + kSplitterGap)
            return 1 + row;
        y += kSplitterGap;
    }
    int x = 0;
    for (int col = 0; col + 1 < m_nCols; ++col) {
        x += m_cols[static_cast<size_t>(col)].current;
        if (point.x >= x && point.x < x + kSplitterGap)
            return -(1 + col);
        x += kSplitterGap;
    }
    return 0;
}

void CSplitterWnd::OnSize(UINT, int, int) { RecalcLayout(); }

BOOL CSplitterWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&client, &face);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    m_nTracking = HitTestBar(point);
    if (m_nTracking == 0)
        return;
    m_ptTrack = point;
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_nTracking == 0 || GetCapture() != this)
        return;
    m_ptTrack = point;
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point)
{
    if (m_nTracking == 0)
        return;
    int bar = m_nTracking;
    m_nTracking = 0;
    ::ReleaseCapture();
    // A bar dropped within the minimum of either side takes that side's panes away.
    if (bar > 0) {
        int row = bar - 1;
        int top = 0;
        for (int i = 0; i < row; ++i)
            top += m_rows[static_cast<size_t>(i)].current + kSplitterGap;
        int size = point.y - top;
        CRect client;
        GetClientRect(&client);
        if (m_bDynamic && size < m_sizeMin.cy)
            DeleteRow(row);
        else if (m_bDynamic && client.bottom - point.y < m_sizeMin.cy)
            DeleteRow(row + 1);
        else
            m_rows[static_cast<size_t>(row)].ideal = std::max(size, 0);
    } else {
        int col = -bar - 1;
        int left = 0;
        for (int i = 0; i < col; ++i)
            left += m_cols[static_cast<size_t>(i)].current + kSplitterGap;
        int size = point.x - left;
        CRect client;
        GetClientRect(&client);
        if (m_bDynamic && size < m_sizeMin.cx)
            DeleteColumn(col);
        else if (m_bDynamic && client.right - point.x < m_sizeMin.cx)
            DeleteColumn(col + 1);
        else
            m_cols[static_cast<size_t>(col)].ideal = std::max(size, 0);
    }
    RecalcLayout();
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && nHitTest == HTCLIENT) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        int bar = HitTestBar(point);
        if (bar != 0) {
            ::SetCursor(::LoadCursor(nullptr, bar > 0 ? IDC_SIZENS : IDC_SIZEWE));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnCancelMode()
{
    if (m_nTracking != 0) {
        m_nTracking = 0;
        ::ReleaseCapture();
    }
}
