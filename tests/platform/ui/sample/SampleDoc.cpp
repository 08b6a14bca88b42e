/*
 * Keeps the rectangle list and its stored form. Each edit changes the list, marks the document
 * modified and then has the views redraw, while Serialize and DeleteContents touch only the list.
 */
#include "SampleDoc.h"

#include "platform/mfc/Archive.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/CmdUI.h"

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

BEGIN_MESSAGE_MAP(CSampleDoc, CDocument)
    ON_COMMAND(ID_EDIT_CLEAR_ALL, OnEditClearAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR_ALL, OnUpdateEditClearAll)
END_MESSAGE_MAP()

void CSampleDoc::AddRect(const CRect& rect)
{
    m_rects.push_back(rect);
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

BOOL CSampleDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_rects.clear();
    return TRUE;
}

void CSampleDoc::DeleteContents() { m_rects.clear(); }

void CSampleDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The count goes first so that loading knows where to stop: two rectangles are stored as 2
        // followed by eight coordinates, in the order left, top, right, bottom that the loading
        // branch reads back.
        ar << static_cast<DWORD>(m_rects.size());
        for (const CRect& rect : m_rects)
            ar << rect.left << rect.top << rect.right << rect.bottom;
        return;
    }
    DWORD count = 0;
    ar >> count;
    m_rects.clear();
    for (DWORD i = 0; i < count; ++i) {
        CRect rect;
        ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
        m_rects.push_back(rect);
    }
}

void CSampleDoc::OnEditClearAll()
{
    m_rects.clear();
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

void CSampleDoc::OnUpdateEditClearAll(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_rects.empty()); }
