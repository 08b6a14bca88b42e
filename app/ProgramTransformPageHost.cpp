/*
 * Answers the Transformation pages' questions about units and about the selection in the active
 * view. Unit questions go to CTelvaApp, some to the running object and some to its static
 * functions, which need no application object. Selection questions take the window that
 * GetTargetView gave the page, cast it back to CTelvaView and fall back to a neutral value when
 * the cast fails.
 */
#include "app/ProgramTransformPageHost.h"

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"

namespace {

CProgramTransformPageHost s_transformPageHost;
const bool s_transformPageHostRegistered = (CTransformPageHost::Register(&s_transformPageHost), true);

// The minimum size reported when the window is not a CTelvaView.
constexpr int kMinObjectSize = 20;

CTelvaApp* ProgramApp()
{
    // The cast gives null when the running application is another class, and the callers then use
    // unit 0.
    return dynamic_cast<CTelvaApp*>(AfxGetApp());
}

}  // namespace

CTelvaView* CProgramTransformPageHost::AsView(CWnd* pView)
{
    // A null window or one of another class gives null, so callers need a single test for both.
    return dynamic_cast<CTelvaView*>(pView);
}

int CProgramTransformPageHost::GetCurrentUnit()
{
    CTelvaApp* pApp = ProgramApp();
    return pApp ? pApp->GetCurrentUnit() : 0;
}

int CProgramTransformPageHost::GetUnitTwips(int nUnit)
{
    return CTelvaApp::GetUnitTwips(nUnit);
}

CString CProgramTransformPageHost::GetCurrentUnitName()
{
    CTelvaApp* pApp = ProgramApp();
    // Unit 0's name matches the 0 that GetCurrentUnit returns in the same case, so the pages see a
    // consistent pair.
    return pApp ? CString(pApp->GetCurrentUnitName()) : CString(CTelvaApp::GetUnitName(0));
}

BOOL CProgramTransformPageHost::IsNumericText(const CString& text)
{
    return CTelvaApp::IsNumericText(text);
}

BOOL CProgramTransformPageHost::FillComboFromString(CComboBox* pBox, UINT nStringId)
{
    return CTelvaApp::FillComboFromString(pBox, nStringId);
}

// The active document window's view, whether the main window is the program's frame or, in a
// bare window, any MDI frame.
CWnd* CProgramTransformPageHost::GetTargetView()
{
    auto* pFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* pChild = pFrame ? pFrame->MDIGetActive() : nullptr;
    // Null when no document window is open or its active view is of another class; the other
    // queries accept that null.
    return pChild ? AsView(pChild->GetActiveView()) : nullptr;
}

CPoint CProgramTransformPageHost::GetRotationAnchor(CWnd* pView)
{
    CTelvaView* pTelva = AsView(pView);
    return pTelva ? pTelva->GetRotationCentre() : CPoint(0, 0);
}

CPoint CProgramTransformPageHost::GetSelectionRectCenter(CWnd* pView)
{
    CTelvaView* pTelva = AsView(pView);
    // The centre of the selection's rectangle, which is asked for separately from the rotation
    // centre above.
    return pTelva ? pTelva->GetSelectionRect().CenterPoint() : CPoint(0, 0);
}

int CProgramTransformPageHost::GetMinObjectSize(CWnd* pView)
{
    CTelvaView* pTelva = AsView(pView);
    return pTelva ? pTelva->GetSelectionMinSize() : kMinObjectSize;
}

int CProgramTransformPageHost::GetSelectionKind(CWnd* pView)
{
    CTelvaView* pTelva = AsView(pView);
    return pTelva ? pTelva->GetSelectionKind() : 0;
}

BOOL CProgramTransformPageHost::CanSkewSelection(CWnd* pView)
{
    CTelvaView* pTelva = AsView(pView);
    return pTelva ? pTelva->CanSkewSelection() : FALSE;
}
