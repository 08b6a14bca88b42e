/*
 * Answers the text dialogs' questions from the running CTelvaApp and the main frame. One static
 * object registers itself as the CTextDialogServices while the program's statics are set up. Each
 * unit, format and preset call asks for the program's application anew and goes to the base class
 * when there is none. Presets live in two arrays of the application, chosen by list kind, and list
 * kind also picks the number of the current preset.
 */
#include "app/ProgramTextDialogServices.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"

namespace {

CProgramTextDialogServices s_textDialogServices;
// The comma expression runs Register and then yields true, so the call happens during static
// initialisation. The object is defined above this line because statics of one source file are
// initialised in order.
const bool s_textDialogServicesRegistered = (CTextDialogServices::Register(&s_textDialogServices), true);

ListPreset* ProgramPresets(CTelvaApp& app, CTextDialogServices::ListKind kind)
{
    // Any kind other than kNumbers gets the bullet presets. The result points into the
    // application's own array, so writing through it changes the stored preset.
    return kind == CTextDialogServices::kNumbers ? app.m_numberPresets : app.m_bulletPresets;
}

int& ProgramCurrentPreset(CTelvaApp& app, CTextDialogServices::ListKind kind)
{
    // Returned by reference so that the getter and the setter share one choice of field.
    return kind == CTextDialogServices::kNumbers ? app.m_selectedNumberPreset : app.m_selectedBulletPreset;
}

}  // namespace

int CProgramTextDialogServices::GetCurrentUnit()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->GetCurrentUnit() : CTextDialogServices::GetCurrentUnit();
}

int CProgramTextDialogServices::GetCurrentUnitTwips()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->GetCurrentUnitTwips() : CTextDialogServices::GetCurrentUnitTwips();
}

CString CProgramTextDialogServices::GetCurrentUnitName()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // The name is copied into a CString first, so one IsEmpty test covers both a missing
    // application and an empty name.
    const CString name = pApp != nullptr ? CString(pApp->GetCurrentUnitName()) : CString();
    return name.IsEmpty() ? CTextDialogServices::GetCurrentUnitName() : name;
}

ParaFormat CProgramTextDialogServices::GetDefaultParaFormat()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_defaultParaFormat : CTextDialogServices::GetDefaultParaFormat();
}

CharFormat CProgramTextDialogServices::GetDefaultCharFormat()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_defaultCharFormat : CTextDialogServices::GetDefaultCharFormat();
}

ListPreset CProgramTextDialogServices::GetListPreset(ListKind kind, int nIndex)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // The mask keeps the index within 0 to 3: 5 reads preset 1 and -1 reads preset 3.
    // SetListPreset masks the same way, so a preset is read back under the index it was stored
    // with.
    return pApp != nullptr ? ProgramPresets(*pApp, kind)[nIndex & 3] : CTextDialogServices::GetListPreset(kind, nIndex);
}

void CProgramTextDialogServices::SetListPreset(ListKind kind, int nIndex, const ListPreset& preset)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp != nullptr)
        ProgramPresets(*pApp, kind)[nIndex & 3] = preset;
    else
        CTextDialogServices::SetListPreset(kind, nIndex, preset);
}

int CProgramTextDialogServices::GetCurrentListPreset(ListKind kind)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // Masked on reading as well as on writing, because the field is public in the application and
    // may hold a number this class did not store.
    return pApp != nullptr ? ProgramCurrentPreset(*pApp, kind) & 3 : CTextDialogServices::GetCurrentListPreset(kind);
}

void CProgramTextDialogServices::SetCurrentListPreset(ListKind kind, int nIndex)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp != nullptr)
        ProgramCurrentPreset(*pApp, kind) = nIndex & 3;
    else
        CTextDialogServices::SetCurrentListPreset(kind, nIndex);
}

void CProgramTextDialogServices::PlaceBesideSelection(CWnd* pDialog)
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    // Without a frame or an active view the dialog is left where it is.
    if (CTelvaView* pView = pFrame != nullptr ? pFrame->GetActiveTelvaView() : nullptr)
        pView->PlaceDialogBesideSelection(pDialog);
}
