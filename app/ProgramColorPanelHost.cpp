/*
 * Answers the colour controls' requests from the application, the main frame and the active view's
 * document, so that the controls need know none of them. Views come in as plain CWnd pointers and
 * are narrowed by AsView, and a window of another kind gets a neutral answer such as 0, FALSE or
 * null. Changes to a document's user colours follow one order: record the list, change it, then
 * push the record for Undo.
 */
#include "app/ProgramColorPanelHost.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "dialogs/ColorMixerDlg.h"
#include "model/TelvaDoc.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "undo/UndoUserColors.h"

namespace {

CProgramColorPanelHost s_colorPanelHost;
// The comma expression makes registration part of initialising a static, so it happens without an
// explicit call. It stands below s_colorPanelHost because statics in one source file are
// initialised in order, and the host must be constructed first.
const bool s_colorPanelHostRegistered = (CColorPanelHost::Register(&s_colorPanelHost), true);

// Without the program's application object (a bare window) the model lives here.
int s_colorModel = 0;

CTelvaDoc* DocumentOf(CTelvaView* pView)
{
    return pView ? pView->GetDocument() : nullptr;
}

}  // namespace

CTelvaView* CProgramColorPanelHost::AsView(CWnd* pView)
{
    // The cast gives null both for a null pointer and for a window that is not a CTelvaView, so
    // callers need only one test.
    return dynamic_cast<CTelvaView*>(pView);
}

COLORREF CProgramColorPanelHost::GetPaletteColor(int nIndex)
{
    return CTelvaApp::GetStandardPaletteColor(nIndex);
}

COLORREF CProgramColorPanelHost::GetSwatchColor(int nIndex)
{
    return CTelvaApp::GetStandardSwatchColor(nIndex);
}

// The program's table, or without the program's application object (a bare window) one of
// this host's, a grey ramp until the raster export rewrites it.
COLORREF* CProgramColorPanelHost::PictureTable()
{
    // Filled once, on the first call, so later edits to the table are kept; entry 10 starts as
    // RGB(10, 10, 10).
    static COLORREF s_table[kPictureColorCount];
    static const bool s_filled = [] {
        for (int i = 0; i < kPictureColorCount; ++i)
            s_table[i] = RGB(i, i, i);
        return true;
    }();
    (void)s_filled;
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // The caller gets the live table, not a copy, which is how SetPictureColor changes the
    // application's own entries.
    return pApp ? pApp->m_greyRamp : s_table;
}

COLORREF CProgramColorPanelHost::GetPictureColor(int nIndex)
{
    if (nIndex < 0 || nIndex >= kPictureColorCount)
        return 0;
    return PictureTable()[nIndex];
}

void CProgramColorPanelHost::SetPictureColor(int nIndex, COLORREF colour)
{
    if (nIndex >= 0 && nIndex < kPictureColorCount)
        PictureTable()[nIndex] = colour;
}

BOOL CProgramColorPanelHost::IsPaletteDevice()
{
    return CTelvaApp::IsPaletteDevice();
}

CPalette* CProgramColorPanelHost::GetFramePalette()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    return pFrame ? pFrame->m_pPalette : nullptr;
}

// The store is chosen anew on each call, as in SetColorModel. A model set while there is no
// application object stays in s_colorModel and is not carried over to one that appears later.
int CProgramColorPanelHost::GetColorModel()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->m_colorModel : s_colorModel;
}

void CProgramColorPanelHost::SetColorModel(int nModel)
{
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->m_colorModel = nModel;
    else
        s_colorModel = nModel;
}

void CProgramColorPanelHost::UpdateColorPanels()
{
    if (CMainFrame* pFrame = CMainFrame::GetProgramFrame())
        pFrame->UpdateColorPanels();
}

// The active document window's view, whether the main window is the program's frame or, in a
// bare window, any MDI frame.
CWnd* CProgramColorPanelHost::GetTargetView()
{
    auto* pFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* pChild = pFrame ? pFrame->MDIGetActive() : nullptr;
    return pChild ? AsView(pChild->GetActiveView()) : nullptr;
}

BOOL CProgramColorPanelHost::GetSelectionFillColor(CWnd* pView, COLORREF* pColour)
{
    CTelvaView* pTelva = AsView(pView);
    return pTelva ? pTelva->GetSelectionFillColor(pColour) : FALSE;
}

BOOL CProgramColorPanelHost::GetSelectionLineColor(CWnd* pView, COLORREF* pColour)
{
    CTelvaView* pTelva = AsView(pView);
    return pTelva ? pTelva->GetSelectionLineColor(pColour) : FALSE;
}

int CProgramColorPanelHost::GetUserColorCount(CWnd* pView)
{
    CTelvaDoc* pDoc = DocumentOf(AsView(pView));
    return pDoc ? static_cast<int>(pDoc->m_userColors.GetSize()) : 0;
}

COLORREF CProgramColorPanelHost::GetUserColor(CWnd* pView, int nIndex)
{
    CTelvaDoc* pDoc = DocumentOf(AsView(pView));
    if (!pDoc || nIndex < 0 || nIndex >= pDoc->m_userColors.GetSize())
        return 0;
    return pDoc->m_userColors[nIndex];
}

// Must be called before the list changes, or Undo would have the new list as its old one. The view
// and its document must not be null, as neither is tested here.
CUndoUserColors* CProgramColorPanelHost::RecordUserColors(CTelvaView* pView)
{
    int nPage = 0;
    int bMaster = 0;
    pView->GetDocument()->GetCurrentPagePos(nPage, bMaster);
    return new CUndoUserColors(nPage, bMaster, CTelvaView::GetCurrentTool(), pView->GetDocument()->m_userColors);
}

// Marks the document modified and hands the record to its undo stack; the callers do not touch the
// record afterwards.
void CProgramColorPanelHost::PushUserColors(CTelvaView* pView, CUndoUserColors* pRecord)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->SetModifiedFlag(TRUE);
    pDoc->GetUndoStack().Push(pRecord);
}

BOOL CProgramColorPanelHost::AddUserColor(CWnd* pView, COLORREF colour)
{
    CTelvaView* pTelva = AsView(pView);
    CTelvaDoc* pDoc = DocumentOf(pTelva);
    if (!pDoc)
        return FALSE;
    // A colour already in the list is refused before a record exists, so a duplicate neither marks
    // the document modified nor adds an Undo step.
    for (INT_PTR i = 0; i < pDoc->m_userColors.GetSize(); ++i)
        if (pDoc->m_userColors[i] == colour)
            return FALSE;
    // A document that is not null implies a view that is not null, since DocumentOf gives null for
    // a null view.
    CUndoUserColors* pRecord = RecordUserColors(pTelva);
    pDoc->AddUserColor(colour);
    PushUserColors(pTelva, pRecord);
    return TRUE;
}

BOOL CProgramColorPanelHost::RemoveUserColor(CWnd* pView, int nIndex)
{
    CTelvaView* pTelva = AsView(pView);
    CTelvaDoc* pDoc = DocumentOf(pTelva);
    if (!pDoc || nIndex < 0 || nIndex >= pDoc->m_userColors.GetSize())
        return FALSE;
    CUndoUserColors* pRecord = RecordUserColors(pTelva);
    // Later colours move down one place: with three colours, removing index 1 leaves the former
    // index 2 at index 1, so an index held from before may name another colour.
    pDoc->m_userColors.RemoveAt(nIndex);
    PushUserColors(pTelva, pRecord);
    return TRUE;
}

// The Color Mixer, modal over the User Colors dialog: its Add To User Colors adds to the
// dialog's list while it runs, and OK hands back the colour mixed last.
BOOL CProgramColorPanelHost::RunColorMixer(CWnd* pParent, COLORREF* pColour)
{
    CColorMixerDlg mixer(pParent);
    // The mixer starts from the caller's colour, which stays unchanged unless the dialog ends with
    // OK.
    mixer.m_color = *pColour;
    if (mixer.DoModal() != IDOK)
        return FALSE;
    *pColour = mixer.m_color;
    return TRUE;
}
