#include "model/ObjectView.h"

#include <cstdlib>

#include "core/CharFormat.h"
#include "model/StoryDefaults.h"

// A view without a window has no caret and nothing to scroll or repaint; it maps one document
// unit to one client pixel and shows everything.

void CObjectView::CreateEditCaret(int /*nWidth*/, int /*nHeight*/) {}

void CObjectView::DestroyEditCaret() {}

void CObjectView::SetEditCaretPos(CPoint /*point*/) {}

void CObjectView::ShowEditCaret() {}

void CObjectView::HideEditCaret() {}

void CObjectView::SetQuickTextUpdate(BOOL /*bOn*/) {}

BOOL CObjectView::IsQuickTextUpdate() const
{
    return FALSE;
}

void CObjectView::DocToClientSize(CSize& /*size*/) {}

void CObjectView::InvalidateDocRect(int /*l*/, int /*t*/, int /*r*/, int /*b*/) {}

void CObjectView::UpdateViewWindow() {}

BOOL CObjectView::IsPointVisible(int /*x*/, int /*y*/, int /*nHeight*/)
{
    return TRUE;
}

BOOL CObjectView::IsRectVisible(CTelvaObj* /*pObj*/)
{
    return TRUE;
}

void CObjectView::ScrollRectIntoView(CTelvaObj* /*pObj*/) {}

void CObjectView::ScrollCaretIntoView(CTelvaObj* /*pObj*/, int /*x*/, int /*y*/) {}

BOOL CObjectView::IsTextDragging()
{
    return FALSE;
}

BOOL CObjectView::IsObjectDragging()
{
    return FALSE;
}

int CObjectView::GetDefaultTextHeight()
{
    // Without the application the default run's character height stands in for its font's.
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    const LONG size = pDefaults && pDefaults->HasDefaults() ? pDefaults->GetDefaultCharFormat().size
                                                            : CharFormat().size;
    return size != 0 ? std::abs(static_cast<int>(size)) : 240;
}
