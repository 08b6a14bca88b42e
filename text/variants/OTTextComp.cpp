// A table cell's text as an object: its construction, its record (the text block's), its copies,
// the zones of a point in it and its drawing.
#include "text/variants/OTTextComp.h"

#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_SERIAL(COTTextComp, COTTextBlock, 1)

COTTextComp::COTTextComp() = default;

COTTextComp::COTTextComp(const CRect& rect) : COTTextBlock(rect) {}

COTTextComp::~COTTextComp() = default;

void COTTextComp::SetCellMargins(int cxGutter, int cyGutter)
{
    // Integer halves: a gutter of 145 gives 72 on each side, and the odd unit is dropped.
    m_rcInsets.left = m_rcInsets.right = cxGutter / 2;
    m_rcInsets.top = m_rcInsets.bottom = cyGutter / 2;
    UpdateLayoutWidth();
}

BOOL COTTextComp::IsOutsideCellText(int x, int y)
{
    // Normalizing a copy leaves m_rcBounds as it is. Only the sides are narrowed, so a point in
    // the top or bottom inset still counts as inside.
    CRect column = m_rcBounds;
    column.NormalizeRect();
    column.left += m_rcInsets.left;
    column.right -= m_rcInsets.right;
    return !column.PtInRect(CPoint(x, y));
}

int COTTextComp::GetCellZone(int /*nIgnored*/, int x, int y)
{
    // The order of the tests settles overlaps: in the bottom-left corner the left strip wins over
    // the row border.
    const CRect& r = m_rcBounds;
    if (x > r.left && x < r.left + m_rcInsets.left)
        return kZoneSelectCell;
    if (x > r.right - kBorderStrip)
        return kZoneColumnBorder;
    // With a right inset of 72 or less this range is empty.
    if (x > r.right - m_rcInsets.right && x < r.right - kBorderStrip)
        return kZoneSelectCell;
    if (y > r.bottom - kBorderStrip)
        return kZoneRowBorder;
    return kZoneText;
}

void COTTextComp::Draw(CDC* pDC, CObjectView* pView)
{
    if (m_strText.IsEmpty())
        return;
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    DrawTextLinesEx(pDC, pView);
    pDC->SetBkMode(oldMode);
}

CTelvaObj* COTTextComp::Clone()
{
    COTTextComp* pCopy = new COTTextComp;
    CopyCloneFieldsTo(pCopy);
    return pCopy;
}

CTelvaObj* COTTextComp::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    // Without a document the copy is added nowhere and only the caller holds it.
    if (pDoc != nullptr)
        pDoc->Add(pCopy);
    return pCopy;
}
