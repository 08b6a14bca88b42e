// The Edit menu's clipboard commands, Delete and Select All, and the View menu's grid and
// object-border switches. Whole drawing objects travel through the program's own format,
// "Quillomark Object"; while an object's text is edited the text commands go to that object.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "commands/CommandSettings.h"
#include "commands/FramePanels.h"
#include "dialogs/SpreadPrintingDlg.h"
#include "model/MakeUndoRecord.h"
#include "model/NativeObjectPayload.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaObj.h"
#include "model/TelvaOleObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/mfc/File.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoDelete.h"
#include "undo/UndoPaste.h"

namespace {

constexpr UINT kPasteLinkFailedString = 101;

}  // namespace

// ---- Copy and Cut ------------------------------------------------------------------------------

void CTelvaView::OnEditCopy()
{
    if (m_selection.GetCount() == 1 && IsTextEditing()) {
        GetFirstSelected()->OnEditCopy(this);
        return;
    }
    CopySelectionToClipboard();
}

BOOL CTelvaView::CopySelectionToClipboard()
{
    HGLOBAL block = CNativeObjectPayload::Write(GetDocument(), m_selection);
    if (block == nullptr)
        return FALSE;
    auto* pSource = new COleDataSource;
    pSource->CacheGlobalData(static_cast<CLIPFORMAT>(s_cfQuillomarkObject), block);
    // One embedded or linked object also goes as its file, for a file manager to paste.
    if (CTelvaOleObj* pObj = GetSelectedOleObject(); pObj && pObj->m_pItem)
        pObj->m_pItem->AddFileFormats(*pSource);
    pSource->SetClipboard();   // the clipboard owns the source from here on
    return TRUE;
}

void CTelvaView::OnEditCut()
{
    OnEditCopy();
    OnEditDelete();
}

void CTelvaView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    if (IsTextEditing())
        GetFirstSelected()->OnUpdateEditCopy(pCmdUI);
    else
        pCmdUI->Enable(!m_selection.IsEmpty());
}

void CTelvaView::OnUpdateEditCut(CCmdUI* pCmdUI) { OnUpdateEditCopy(pCmdUI); }

// ---- Paste -------------------------------------------------------------------------------------

void CTelvaView::OnEditPaste()
{
    if (m_selection.GetCount() == 1 && IsTextEditing()) {
        GetFirstSelected()->OnEditPaste(this);
        return;
    }
    COleDataObject data;
    data.AttachClipboard();
    CObList pasted;
    // Outside bytes: a damaged or foreign payload gives nothing, and the view stays as it is.
    if (!ReadNativeObjects(&data, pasted))
        return;
    if (pasted.IsEmpty())
        return;   // nothing to paste: no record, so the redo list survives
    InsertPastedObjects(pasted);
}

void CTelvaView::InsertPastedObjects(CObList& pasted)
{
    CTelvaDoc* pDoc = GetDocument();
    int nPage = 0;
    int bMaster = 0;
    pDoc->GetCurrentPagePos(nPage, bMaster);
    auto* pRecord = new CUndoPaste(nPage, bMaster, GetCurrentTool(), &m_selection);
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    InvalidateStoredSelection();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    m_selection.RemoveAll();
    UpdateWindow();
    AddPastedObjects(pasted);
    pRecord->m_pasted.AddTail(&m_selection);
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->SetModifiedFlag(TRUE);
    m_rcSelection = GetSelectionRect();
    InvalidateStoredSelection();
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObjectList, &m_selection);
}

void CTelvaView::AddPastedObjects(CObList& pasted)
{
    CTelvaDoc* pDoc = GetDocument();
    for (POSITION pos = pasted.GetHeadPosition(); pos;) {
        auto* pObj = static_cast<CTelvaObj*>(pasted.GetNext(pos));
        pDoc->Add(pObj);
        AppendToSelection(pObj);
    }
    m_rcSelection = GetSelectionRect();
}

void CTelvaView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    if (IsTextEditing()) {
        GetFirstSelected()->OnUpdateEditPaste(0, pCmdUI);
        return;
    }
    pCmdUI->Enable(IsClipboardFormatAvailable(s_cfQuillomarkObject));
}

// A link source here is a file list a file manager put on the clipboard: each file becomes a
// linked object (TelvaViewOle.cpp). Without one the command has nothing to take and says so.
void CTelvaView::OnEditPasteLink()
{
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    InvalidateStoredSelection();
    GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    m_selection.RemoveAll();
    COleDataObject data;
    if (!data.AttachClipboard() || !PasteFileObjects(&data, TRUE))
        AfxMessageBox(kPasteLinkFailedString);
    m_rcSelection = GetSelectionRect();
}

void CTelvaView::OnUpdateEditPasteLink(CCmdUI* pCmdUI) { pCmdUI->Enable(!IsTextEditing() && ClipboardOffersFiles()); }

// ---- Delete and Select All ---------------------------------------------------------------------

void CTelvaView::OnUpdateEditDelete(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_selection.IsEmpty()); }

void CTelvaView::OnEditSelectAll()
{
    if (IsTextEditing()) {
        GetFirstSelected()->OnEditSelectAll(this);
        return;
    }
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    OnUpdate(nullptr, ViewUpdateHint::kSelection, nullptr);
    m_selection.RemoveAll();
    CObList shown;
    GetDocument()->GetVisibleObjects(shown);
    for (POSITION pos = shown.GetHeadPosition(); pos;) {
        auto* pObj = static_cast<CTelvaObj*>(shown.GetNext(pos));
        if (pObj->m_bLocked == 0)
            Select(pObj, TRUE);
    }
}

void CTelvaView::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    CObList shown;
    GetDocument()->GetVisibleObjects(shown);
    pCmdUI->Enable(!shown.IsEmpty());
}

// ---- Grid lines, object borders, Reset Size ----------------------------------------------------

void CTelvaView::OnViewGridLines()
{
    if (CCommandSettings* pSettings = CCommandSettings::Find())
        pSettings->SetUseGrid(pSettings->GetUseGrid() ? FALSE : TRUE);
    InvalidateAll(TRUE);
}

void CTelvaView::OnUpdateViewGridLines(CCmdUI* pCmdUI)
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    pCmdUI->SetCheck(pSettings && pSettings->GetUseGrid() ? 1 : 0);
}

void CTelvaView::OnViewShowObjects()
{
    m_bShowObjects = m_bShowObjects ? FALSE : TRUE;
    GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kEmbeddedObjects, nullptr);
}

BOOL CTelvaView::IsSingleOleSelection()
{
    return m_selection.GetCount() == 1 && GetFirstSelected()->IsOleObject();
}

void CTelvaView::OnUpdateViewShowObjects(CCmdUI* pCmdUI)
{
    const BOOL bOle = IsSingleOleSelection();
    pCmdUI->Enable(bOle);
    pCmdUI->SetCheck(bOle && m_bShowObjects ? 1 : 0);
}

void CTelvaView::OnUpdateItemResetSize(CCmdUI* pCmdUI) { pCmdUI->Enable(IsSingleOleSelection()); }

void CTelvaView::OnEditDelete()
{
    if (m_selection.IsEmpty())
        return;
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = GetFirstSelected();
        if (IsTextEditing() || GetCurrentTool() == kShapeTool) {
            pObj->OnEditClear(this);   // the selected text or nodes go, not the object
            return;
        }
        if (GetCurrentTool() == kSelectTool && pObj->IsStoryFrame())
            HideTextFramesBar();
    }
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // Text that flowed round a deleted object flows again: everything may move.
    if (SelectionWrapsText())
        InvalidateAll(TRUE);
    else
        InvalidateStoredSelection();
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, &m_selection);
    DeleteSelectionWithRecord();
    m_selection.RemoveAll();
    UpdateStatusPane(3);
}

void CTelvaView::HideTextFramesBar()
{
    if (CFramePanels* pPanels = CFramePanels::Find())
        pPanels->HideTextFramesBar();
}

void CTelvaView::DeleteSelectionWithRecord()
{
    CTelvaDoc* pDoc = GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoDelete>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_objects.RemoveAll();
    ForgetRegroupMembers(m_selection);
    pDoc->GetObjectPlaces(m_selection, pRecord->m_places);
    // The record owns the objects from here on; nothing is destroyed.
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        auto* pObj = static_cast<CTelvaObj*>(m_selection.GetNext(pos));
        pDoc->Remove(pObj);
        if (pObj->IsStoryFrame()) {
            pRecord->m_storyFrames.AddTail(pObj);
            UnlinkObject(pObj, pRecord->m_storyLinks);
        }
        pRecord->m_objects.AddTail(pObj);
    }
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->SetModifiedFlag(TRUE);
}

// ---- Print -------------------------------------------------------------------------------------

void CTelvaView::OnFilePrint()
{
    m_bPrintSpreads = FALSE;
    m_bCatalogPrinting = FALSE;
    if (GetDocument()->IsFacingPages())
        AskSpreadPrinting();
    // Cancel keeps both flags clear and still prints.
    CScrollView::OnFilePrint();
    m_bPrintSpreads = FALSE;
    m_bCatalogPrinting = FALSE;
}

void CTelvaView::AskSpreadPrinting()
{
    CSpreadPrintingDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    m_bPrintSpreads = dlg.m_bPrintSpreads ? TRUE : FALSE;
    if (m_bPrintSpreads)
        m_bCatalogPrinting = dlg.m_bCatalogPrinting ? TRUE : FALSE;
}
