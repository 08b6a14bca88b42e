// Beginning and ending the in-place edit of an artistic text: the edit state and the per-line
// measures exist only while it lasts. Also the line lookup editing uses, and the object's small
// command hooks during an edit (tool changes, the context menu, whether Copy and Paste apply).
#include "text/artistic/ArtisticTextBlock.h"

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "platform/win/RegisteredIds.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtViewDC.h"
#include "text/artistic/TextOnCurve.h"

namespace {

// The general object menu: Change Outline, Change Fill, Rotate, Order Objects and the rest.
constexpr UINT kArtEditContextMenu = 112;

}  // namespace

// ---- Beginning and ending the edit ------------------------------------------------------------

void CArtisticTextBlock::BeginTextEdit(CObjectView* pView, BOOL /*bFlag*/)
{
    StartInPlaceEdit(pView);
}

void CArtisticTextBlock::BeginTextEditAt(CObjectView* pView, int /*nPosition*/, BOOL /*bSelect*/)
{
    StartInPlaceEdit(pView);
}

void CArtisticTextBlock::StartInPlaceEdit(CObjectView* pView)
{
    delete m_pEditState;
    m_pEditState = new CArtTextEditState;
    m_pEditState->m_pCurrentStyle = m_styleRuns.GetSize() > 0 ? static_cast<CharFormat*>(m_styleRuns[0]) : nullptr;
    BuildLineMetrics();
    pView->SetQuickTextUpdate(FALSE);
    if (m_pPathBinding) {
        CArtViewDC dc(pView);
        if (dc.Get()) {
            DrawGlyphs(pView, dc.Get());
            m_pPathBinding->DrawStartMark(dc.Get(), pView);
        }
    } else {
        pView->InvalidateObject(this);
        pView->UpdateViewWindow();
    }
    DrawCaret(pView);
    if (HCURSOR ibeam = pView->LoadStandardCursor(IDC_IBEAM))
        ::SetCursor(ibeam);
}

void CArtisticTextBlock::EndTextEdit(CObjectView* pView)
{
    if (!m_pEditState)
        return;
    if (HCURSOR arrow = pView->LoadStandardCursor(IDC_ARROW))
        ::SetCursor(arrow);
    pView->SetQuickTextUpdate(FALSE);
    if (!IsTextObject()) {
        // Effects came on while the text was edited: nothing of the edit is drawn any more, but
        // the edit itself still ends, or the text would stay half in editing under its effects.
        FinishInPlaceEdit();
        pView->InvalidateObject(this);
        return;
    }
    if (HasSelection())
        SetSelection(pView, m_pEditState->m_nFirstSelected, m_pEditState->m_nLastSelected);
    RecalcBounds();
    OnEndEdit();
    m_nLayoutMode = kLayoutAll;
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateAll(TRUE);
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, this);
    FinishInPlaceEdit();
}

void CArtisticTextBlock::FinishInPlaceEdit()
{
    delete m_pEditState;
    m_pEditState = nullptr;
    m_lineMetrics.RemoveAll();
    m_nLayoutMode = kLayoutAll;
}

// ---- Command hooks ------------------------------------------------------------------------------

void CArtisticTextBlock::OnToolChanged(CObjectView* pView)
{
    if (CCurrentTool::Get() == CCurrentTool::kEditTextTool)
        EndTextEdit(pView);
}

void CArtisticTextBlock::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kArtEditContextMenu, pView, point);
}

void CArtisticTextBlock::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasSelection());
}

void CArtisticTextBlock::OnUpdateEditPaste(int /*nIgnored*/, CCmdUI* pCmdUI)
{
    // Only the program's own artistic text data can be pasted into artistic text: offering Paste
    // for frame text data would delete the selection and put nothing in its place.
    static const UINT cfArtisticText = RegisterClipboardFormat("Artistic Text Object");
    pCmdUI->Enable(IsClipboardFormatAvailable(cfArtisticText));
}
