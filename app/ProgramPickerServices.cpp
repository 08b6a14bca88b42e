/*
 * Supplies pickers and sample windows with the program's selection, units, fonts, list presets and
 * fill painting. The application is looked up on each call, and where it is missing most methods
 * use the base class's built-in answer. The view comes by another route, through the
 * Transformation page host, and color panel updates go to the main frame.
 */
#include "app/ProgramPickerServices.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "dialogs/TransformPageHost.h"

namespace {

CProgramPickerServices s_pickerServices;
const bool s_pickerServicesRegistered = (CPickerServices::Register(&s_pickerServices), true);

}  // namespace

CWnd* CProgramPickerServices::GetActiveView()
{
    CTransformPageHost* pHost = CTransformPageHost::Find();
    // The answer is the host's target view, so without a host there is no view, even if a drawing
    // window is open.
    return pHost != nullptr ? pHost->GetTargetView() : nullptr;
}

BOOL CProgramPickerServices::GetSelectionFill(FillRecord* pFill)
{
    // GetActiveView() returns a plain CWnd, so the cast is checked: a null or a window of another
    // class gives FALSE, and pFill is then left untouched.
    auto* pView = dynamic_cast<CTelvaView*>(GetActiveView());
    return pView != nullptr && pFill != nullptr ? pView->GetSelectionFill(pFill) : FALSE;
}

int CProgramPickerServices::GetColorModel()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_colorModel : CPickerServices::GetColorModel();
}

// Writes to the same place GetColorModel() reads: the application's field, or the base class while
// there is no application. A model set before the application exists is not carried over to it
// here.
void CProgramPickerServices::SetColorModel(int nModel)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp != nullptr)
        pApp->m_colorModel = nModel;
    else
        CPickerServices::SetColorModel(nModel);
}

void CProgramPickerServices::UpdateColorPanels()
{
    // With no frame there are no panels to update, so the call simply ends.
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (pFrame != nullptr)
        pFrame->UpdateColorPanels();
}

int CProgramPickerServices::GetCurrentUnitTwips()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->GetCurrentUnitTwips() : CPickerServices::GetCurrentUnitTwips();
}

CString CProgramPickerServices::GetUnitName(int nUnit)
{
    // The unit table's names are loaded at start-up; before that the built-in names answer.
    const CString name = CTelvaApp::GetUnitName(nUnit);
    // The lookup is static and needs no application object, so an empty name, not a null pointer,
    // selects the fallback.
    return name.IsEmpty() ? CPickerServices::GetUnitName(nUnit) : name;
}

LOGFONT CProgramPickerServices::GetDefaultLogFont()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_defaultLogFont : CPickerServices::GetDefaultLogFont();
}

LOGFONT CProgramPickerServices::MakeBulletLogFont(const BulletFormat& format)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CPickerServices::MakeBulletLogFont(format);
    LOGFONT font;
    // The application writes its result through the pointer, while this interface returns the font
    // by value.
    pApp->MakeBulletLogFont(&font, format);
    return font;
}

LOGFONT CProgramPickerServices::MakeLogFont(const CharFormat& format)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CPickerServices::MakeLogFont(format);
    LOGFONT font;
    pApp->MakeLogFont(&font, format);
    return font;
}

BulletFormat CProgramPickerServices::GetBulletPreset(int nIndex)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // The mask keeps the index within 0 to 3, so the table needs at least four entries: 5 gives
    // entry 1 and -1 gives entry 3. The base class receives the index unmasked.
    return pApp != nullptr ? pApp->m_bulletPresets[nIndex & 3].bullet : CPickerServices::GetBulletPreset(nIndex);
}

BulletFormat CProgramPickerServices::GetDefaultBullet()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_defaultBullet : CPickerServices::GetDefaultBullet();
}

BulletFormat CProgramPickerServices::GetNumberingPreset(int nIndex)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // Wrapped to four entries in the same way as the bullet presets.
    return pApp != nullptr ? pApp->m_numberPresets[nIndex & 3].bullet : CPickerServices::GetNumberingPreset(nIndex);
}

int CProgramPickerServices::DrawFillPolygon(CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill,
                                            CRect bounds)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CPickerServices::DrawFillPolygon(pDC, pPoints, pFill, bounds);
    // A sample is painted without a view or picture: both pointers are null and the three integers
    // before the bounds are zero.
    return pApp->DrawFillPolygon(nullptr, pDC, pPoints, pFill, 0, 0, 0, bounds, nullptr);
}
