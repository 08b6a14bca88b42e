// The registries objects share: the stories, the picture cache, the paragraph styles and the user
// colours.
#include "model/TelvaDoc.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/ParagraphStyle.h"
#include "model/CurrentTool.h"
#include "model/DocumentStory.h"
#include "model/MakeUndoRecord.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/StoryDefaults.h"
#include "model/TextPanelServices.h"
#include "model/UndoAction.h"
#include "model/UndoDeleteParaStyle.h"
#include "model/UndoModifyParaStyle.h"
#include "model/UndoNewParaStyle.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr LPCSTR kNormalStyle = "Normal";

// Runs action on the masters first and then on the pages. It has no early exit, so an action that
// looks for something has to remember its own result.
template <typename Action>
void ForEachMasterThenPage(const CObArray& masters, const CObArray& pages, Action action)
{
    for (const CObArray* list : {&masters, &pages})
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            action(static_cast<CPage*>((*list)[i]));
}

template <typename Action>
void ForEachStory(const CObArray& stories, Action action)
{
    for (INT_PTR i = 0; i < stories.GetSize(); ++i)
        action(static_cast<CDocumentStory*>(stories[i]));
}

DWORD HighestStoryId(const CObArray& stories)
{
    DWORD highest = 0;
    ForEachStory(stories, [&](CDocumentStory* pStory) { highest = std::max(highest, pStory->storyId); });
    return highest;
}

}  // namespace

// ---- Stories -------------------------------------------------------------------------------------

CStory* CTelvaDoc::FindStory(DWORD nStoryId) const
{
    CDocumentStory* pStory = FindDocumentStory(nStoryId);
    return pStory ? pStory->AsStory() : nullptr;
}

CDocumentStory* CTelvaDoc::FindDocumentStory(DWORD nStoryId) const
{
    for (INT_PTR i = 0; i < m_stories.GetSize(); ++i) {
        CDocumentStory* pStory = static_cast<CDocumentStory*>(m_stories[i]);
        if (pStory->storyId == nStoryId)
            return pStory;
    }
    return nullptr;
}

void CTelvaDoc::AddStory(CDocumentStory* pStory)
{
    if (pStory)
        m_stories.Add(pStory);
}

// Matches by id rather than by pointer, and leaves the story alive: whoever holds it afterwards
// has to free it. Null is ignored.
void CTelvaDoc::RemoveStory(CDocumentStory* pStory)
{
    for (INT_PTR i = 0; pStory && i < m_stories.GetSize(); ++i) {
        if (static_cast<CDocumentStory*>(m_stories[i])->storyId == pStory->storyId) {
            m_stories.RemoveAt(i);
            return;
        }
    }
}

void CTelvaDoc::DeleteStory(CDocumentStory* pStory)
{
    RemoveStory(pStory);
    delete pStory;
}

DWORD CTelvaDoc::GetNewStoryId()
{
    // The counter climbs so that an id, once given, is not given again while an undo record may
    // bring its story back; only past what the file's 16 bits hold is a free one sought.
    DWORD next = 1;
    // With a highest id of 7 in the list, a counter at 9 gives 10, while a counter at 5, behind
    // the list, gives 8. With no stories the numbering starts at 1 again.
    if (m_stories.GetSize() > 0) {
        const DWORD highest = HighestStoryId(m_stories);
        next = m_nLastStoryId < highest ? highest + 1 : m_nLastStoryId + 1;
    }
    if (next > kMaxStoryId || IsStoryIdTaken(next))
        next = LowestFreeStoryId();
    // LowestFreeStoryId reports failure as kMaxStoryId + 1, so the same comparison catches it. The
    // 0 returned then is no id that a story gets from here.
    if (next > kMaxStoryId) {
        AfxMessageBox(GetStoryLimitMessage(), MB_ICONEXCLAMATION);
        return 0;
    }
    // After a fallback the counter may drop, say to 12 while the highest id is 65535. The next
    // call then takes highest + 1, goes past the limit and searches again, so the drop leads to no
    // duplicate.
    if (m_stories.GetSize() > 0)
        m_nLastStoryId = next;
    return next;
}

LPCSTR CTelvaDoc::GetStoryLimitMessage()
{
    return "This document already holds 65535 text stories, as many as its file can tell apart.\n"
           "No new text frame can be given text until some of them are deleted.";
}

BOOL CTelvaDoc::IsStoryIdTaken(DWORD nStoryId) const
{
    return FindStory(nStoryId) || IsStoryIdNamedByUndo(nStoryId);
}

// Both directions count: a story that has left the list may come back by undo or by redo, and its
// id must not have gone to another story by then.
BOOL CTelvaDoc::IsStoryIdNamedByUndo(DWORD nStoryId) const
{
    for (int i = 0; i < m_undoStack.GetUndoCount(); ++i)
        if (m_undoStack.GetUndo(i)->NamesStory(nStoryId))
            return TRUE;
    for (int i = 0; i < m_undoStack.GetRedoCount(); ++i)
        if (m_undoStack.GetRedo(i)->NamesStory(nStoryId))
            return TRUE;
    return FALSE;
}

DWORD CTelvaDoc::LowestFreeStoryId() const
{
    // One flag for each id from 0 to kMaxStoryId, so the mask below keeps the index in range. With
    // the limit at 65535, a story with id 65537 marks slot 1.
    std::vector<bool> used(kMaxStoryId + 1, false);
    // What the file keeps of an id is what must stay apart.
    for (INT_PTR i = 0; i < m_stories.GetSize(); ++i)
        used[static_cast<const CDocumentStory*>(m_stories[i])->storyId & kMaxStoryId] = true;
    // Starts at 1 because GetNewStoryId uses 0 for failure. The flag is tested first, so the walk
    // through the undo stack is made just for ids that no story uses.
    for (DWORD id = 1; id <= kMaxStoryId; ++id)
        if (!used[id] && !IsStoryIdNamedByUndo(id))
            return id;
    return kMaxStoryId + 1;   // nothing left that the file could tell apart
}

DWORD CTelvaDoc::RecomputeLastStoryId()
{
    m_nLastStoryId = HighestStoryId(m_stories);
    return m_nLastStoryId;
}

// ---- Pictures ------------------------------------------------------------------------------------

CSharedDib* CTelvaDoc::FindPicture(LPCSTR lpszPath) const
{
    // The comparison is exact, so two spellings of one path count as two pictures. The reference
    // count is left alone; LockPicture is the lookup that also takes a reference.
    for (INT_PTR i = 0; i < m_pictures.GetSize(); ++i) {
        CSharedDib* pPicture = static_cast<CSharedDib*>(m_pictures[i]);
        if (strcmp(pPicture->GetPath(), lpszPath) == 0)
            return pPicture;
    }
    return nullptr;
}

// The count starts at 1 for whoever adds the picture, who therefore owes one ReleasePicture and
// needs no LockPicture for that same use.
void CTelvaDoc::AddPicture(CSharedDib* pPicture)
{
    m_pictures.Add(pPicture);
    pPicture->SetRefCount(1);
}

CSharedDib* CTelvaDoc::LockPicture(LPCSTR lpszPath)
{
    CSharedDib* pPicture = FindPicture(lpszPath);
    if (pPicture)
        pPicture->AddRef();
    return pPicture;
}

// AddPicture gives a count of 1 and a LockPicture makes it 2; the first release leaves 1, the
// second leaves 0 and the picture is deleted. An unknown path does nothing.
void CTelvaDoc::ReleasePicture(LPCSTR lpszPath)
{
    CSharedDib* pPicture = FindPicture(lpszPath);
    if (!pPicture)
        return;
    pPicture->ReleaseRef();
    if (pPicture->GetRefCount() < 1)
        RemovePicture(pPicture);
}

void CTelvaDoc::RemovePicture(CSharedDib* pPicture)
{
    const CString path = pPicture->GetPath();
    for (INT_PTR i = m_pictures.GetSize() - 1; i >= 0; --i) {
        CSharedDib* pEntry = static_cast<CSharedDib*>(m_pictures[i]);
        if (pEntry->GetPath() == path) {
            m_pictures.RemoveAt(i);
            delete pEntry;
            return;
        }
    }
}

void CTelvaDoc::PurgeUnnamedPictures()
{
    // Unnamed entries are never referred to by path again: the cache frees them.
    for (INT_PTR i = m_pictures.GetSize() - 1; i >= 0; --i) {
        // Walking from the end keeps the indexes still to be visited valid when RemoveAt closes
        // the gap.
        CSharedDib* pEntry = static_cast<CSharedDib*>(m_pictures[i]);
        if (pEntry->GetPath().IsEmpty()) {
            m_pictures.RemoveAt(i);
            delete pEntry;
        }
    }
}

void CTelvaDoc::ReloadPagePictures(int nPageIndex)
{
    if (!s_bLowMemoryPictures)
        return;
    // The cache is emptied before the page is looked up, so an index without a page leaves it
    // empty. Otherwise the master's pictures, if the master is found, are loaded before the page's
    // own.
    DeleteAllPictures();
    CPage* pPage = GetPageOfKind(nPageIndex, 0);
    if (!pPage)
        return;
    if (!pPage->m_strMasterName.IsEmpty())
        if (CPage* pMaster = FindMaster(pPage->m_strMasterName, nPageIndex))
            pMaster->LoadPictures(this);
    pPage->LoadPictures(this);
}

// ---- Paragraph styles ----------------------------------------------------------------------------

ParagraphStyle* CTelvaDoc::FindParagraphStyle(LPCSTR lpszName) const
{
    for (INT_PTR i = 0; i < m_paragraphStyles.GetSize(); ++i) {
        ParagraphStyle* pStyle = static_cast<ParagraphStyle*>(m_paragraphStyles[i]);
        if (strcmp(pStyle->name, lpszName) == 0)
            return pStyle;
    }
    return nullptr;
}

void CTelvaDoc::DeleteParagraphStyles()
{
    for (INT_PTR i = 0; i < m_paragraphStyles.GetSize(); ++i)
        delete static_cast<ParagraphStyle*>(m_paragraphStyles[i]);
    m_paragraphStyles.RemoveAll();
}

void CTelvaDoc::ResetParagraphStyles()
{
    // Pointers to earlier styles are dead after this; the list ends up holding the one new style.
    DeleteParagraphStyles();
    ParagraphStyle* pNormal = new ParagraphStyle;
    strcpy(pNormal->name, kNormalStyle);
    // Without the application (documents made in tests) the records' own defaults stay.
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    if (pDefaults != nullptr) {
        pNormal->paragraph = pDefaults->GetDefaultParaFormat();
        pNormal->character = pDefaults->GetDefaultCharFormat();
    }
    m_paragraphStyles.Add(pNormal);
}

void CTelvaDoc::AddParagraphStyle(ParagraphStyle* pStyle)
{
    // A name already in the list leaves everything as it was, and the list does not take over
    // pStyle. Otherwise the list owns it and deletes it later.
    if (FindParagraphStyle(pStyle->name))
        return;
    m_paragraphStyles.Add(pStyle);
    CObjectView* pView = GetActiveView();
    // Without an active view the style stays added, but no undo record is made.
    if (!pView)
        return;
    auto* pRecord = MakeUndoRecord<CUndoNewParaStyle>(*this, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_style = *pStyle;
    m_undoStack.Push(pRecord);
}

BOOL CTelvaDoc::IsParagraphStyleUsed(ParagraphStyle* pStyle) const
{
    BOOL used = FALSE;
    // Once a use is found, the short circuit skips the remaining checks, though the loops run on.
    // Pages are asked by pointer, stories by name.
    ForEachMasterThenPage(m_masters, m_pages, [&](CPage* pPage) { used = used || pPage->UsesParagraphStyle(pStyle); });
    ForEachStory(m_stories, [&](CDocumentStory* pStory) { used = used || pStory->UsesParagraphStyle(pStyle->name); });
    return used;
}

int CTelvaDoc::ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld)
{
    CObjectView* pView = GetActiveView();
    // Without an active view nothing is changed, and the return value, 0 either way, does not tell
    // the caller.
    if (!pView)
        return 0;
    auto* pRecord = MakeUndoRecord<CUndoModifyParaStyle>(*this, CCurrentTool::Get(),
                                                         CObjectView::SelectionHint(pView));
    // The record copies both styles before the change is applied, so it does not depend on what
    // happens to pNew and pOld afterwards.
    pRecord->m_styleA = *pNew;
    pRecord->m_styleB = *pOld;
    m_undoStack.Push(pRecord);
    ApplyParagraphStyleChange(pNew, pOld);
    RefreshParagraphStyles();
    return 0;
}

void CTelvaDoc::ApplyParagraphStyleChange(ParagraphStyle* pNew, ParagraphStyle* pOld)
{
    ForEachMasterThenPage(m_masters, m_pages, [&](CPage* pPage) { pPage->ModifyParagraphStyle(pNew, pOld); });
    // The old name is read before any record takes the new one.
    const CString oldName = pOld->name;
    ForEachStory(m_stories, [&](CDocumentStory* pStory) { pStory->ModifyStyle(*pNew, oldName); });
}

void CTelvaDoc::RefreshParagraphStyles()
{
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    // The style list the program shows follows every change, undone and redone ones included.
    if (CTextPanelServices* pPanels = CTextPanelServices::Find())
        pPanels->UpdateTextPanels();
}

void CTelvaDoc::DeleteParagraphStyle(ParagraphStyle* pStyle)
{
    CObjectView* pView = GetActiveView();
    if (!pView)
        return;
    auto* pRecord = MakeUndoRecord<CUndoDeleteParaStyle>(*this, CCurrentTool::Get(),
                                                         CObjectView::SelectionHint(pView));
    pRecord->m_style = *pStyle;
    // The record is pushed first and filled afterwards: the pages and stories receive it in the
    // two loops below, so it has to stay alive on the stack until they are done.
    m_undoStack.Push(pRecord);
    ForEachMasterThenPage(m_masters, m_pages, [&](CPage* pPage) { pPage->RemoveParagraphStyle(pStyle, pRecord); });
    ForEachStory(m_stories, [&](CDocumentStory* pStory) { pStory->DetachStyle(pStyle->name, pRecord); });
    // The style is freed last because both loops above still read it. The search is by pointer, so
    // a pStyle that is not in the list is not deleted.
    for (INT_PTR i = 0; i < m_paragraphStyles.GetSize(); ++i) {
        if (m_paragraphStyles[i] == pStyle) {
            m_paragraphStyles.RemoveAt(i);
            delete pStyle;
            break;
        }
    }
    RefreshParagraphStyles();
}

// Works on the list alone: unlike DeleteParagraphStyle it makes no undo record, detaches nothing
// from pages or stories and redraws nothing.
void CTelvaDoc::DeleteParagraphStyleByName(LPCSTR lpszName)
{
    for (INT_PTR i = 0; i < m_paragraphStyles.GetSize(); ++i) {
        ParagraphStyle* pStyle = static_cast<ParagraphStyle*>(m_paragraphStyles[i]);
        if (strcmp(pStyle->name, lpszName) == 0) {
            m_paragraphStyles.RemoveAt(i);
            delete pStyle;
            return;
        }
    }
}

// ---- User colours --------------------------------------------------------------------------------

void CTelvaDoc::ResetUserColors()
{
    m_userColors.RemoveAll();
    m_userColors.Add(0xFFFFFF);
    m_userColors.Add(0);
}

// A colour already present is not added again; a new one goes to the end, so the existing indexes
// keep their colours.
void CTelvaDoc::AddUserColor(COLORREF colour)
{
    for (INT_PTR i = 0; i < m_userColors.GetSize(); ++i)
        if (m_userColors[i] == colour)
            return;
    m_userColors.Add(colour);
}
