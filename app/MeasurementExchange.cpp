/*
 * Carries a length between a dialog's twips and its edit control's text, then checks it against
 * limits. DDX_Measurement fills or reads the edit, and DDV_Measurement tests the value that the
 * read stored, so for each field the DDX call comes first. The application object does the
 * conversion both ways.
 */
#include "app/MeasurementExchange.h"

#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"

namespace {

constexpr int kMeasurementTextSize = 64;
constexpr int kMeasurementDecimals = 2;
constexpr UINT kMeasurementRangeHelp = 0xE000;

CString FormatTwips(const CTelvaApp& app, int twips)
{
    char buffer[kMeasurementTextSize * 2] = {};
    app.FormatMeasurement(buffer, twips, kMeasurementDecimals);
    return CString(buffer);
}

}  // namespace

void DDX_Measurement(CDataExchange* pDX, int nIDC, int* pTwips)
{
    HWND hEdit = pDX->PrepareEditCtrl(nIDC);
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr || pTwips == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        if (*pTwips != kEmptyMeasurement)
            ::SetWindowText(hEdit, FormatTwips(*pApp, *pTwips));
        return;
    }
    // At most 63 characters are read, as the terminator takes the last place; longer text is cut
    // before it is parsed.
    char text[kMeasurementTextSize] = {};
    ::GetWindowText(hEdit, text, kMeasurementTextSize);
    if (text[0] == '\0') {
        *pTwips = kEmptyMeasurement;
        return;
    }
    int twips = 0;
    if (!pApp->ParseMeasurement(text, &twips)) {
        AfxMessageBox(IDS_NOT_VALID_MEASUREMENT, MB_ICONINFORMATION);
        pDX->Fail();
    }
    // The field keeps what the edit shows once it is put back: the value at 2 decimals.
    int rounded = twips;
    // Were the unit inches (1440 twips), 1.006 would show as 1.01 and be kept as about 1454 twips,
    // not 1449. If the second parse fails, the first value stands.
    if (pApp->ParseMeasurement(FormatTwips(*pApp, twips), &rounded))
        twips = rounded;
    *pTwips = twips;
}

void DDV_Measurement(CDataExchange* pDX, int twips, int minimum, int maximum)
{
    // Both limits are themselves accepted.
    if (!pDX->m_bSaveAndValidate || (twips >= minimum && twips <= maximum))
        return;
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // Without the application object the message has empty limits, but the exchange still fails.
    const CString low = pApp != nullptr ? FormatTwips(*pApp, minimum) : CString();
    const CString high = pApp != nullptr ? FormatTwips(*pApp, maximum) : CString();
    CString message;
    AfxFormatString2(message, IDS_MEASUREMENT_RANGE, low, high);
    AfxMessageBox(message, MB_ICONEXCLAMATION, kMeasurementRangeHelp);
    pDX->Fail();
}
