/*
 * Lets the user pick a colour through QColorDialog, with the CHOOSECOLOR record m_cc as both input
 * and output. DoModal takes its answer from AnswerByTest or RunQtDialog, and only IDOK leaves
 * changes behind. The custom colours lie outside the record, behind lpCustColors, so they are
 * saved and restored separately.
 */
#include "platform/ui/ColorDialog.h"

#include <algorithm>
#include <cstring>

#include <QColorDialog>

#include "platform/res/DialogIds.h"

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace {

QColor QtColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

COLORREF ColorRef(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace

// One static array serves each dialog that keeps the constructor's pointer, so custom colours
// carry over to the next dialog.
COLORREF* CColorDialog::GetSavedCustomColors()
{
    // Empty boxes are white, as a new session's dialog shows them.
    static COLORREF colors[kCustomColors] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return colors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    std::memset(&m_cc, 0, sizeof m_cc);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    m_cc.rgbResult = clrInit;
    // Black (0) leaves the flag unset; DoModal opens on black in that case anyway.
    if (clrInit != 0)
        m_cc.Flags |= CC_RGBINIT;
}

void CColorDialog::SetCurrentColor(COLORREF clr)
{
    m_cc.rgbResult = clr;
    m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    // Taken before rgbResult may be zeroed below, so cancelling brings back the caller's value.
    CHOOSECOLOR before = m_cc;
    COLORREF customBefore[kCustomColors] = {};
    if (m_cc.lpCustColors != nullptr)
        std::copy(m_cc.lpCustColors, m_cc.lpCustColors + kCustomColors, customBefore);
    // Without CC_RGBINIT the dialog opens on black, whatever the record held.
    if ((m_cc.Flags & CC_RGBINIT) == 0)
        m_cc.rgbResult = 0;
    INT_PTR result = IDCANCEL;
    if (!AnswerByTest(&result))
        result = CanShowQtDialog() ? RunQtDialog() : IDCANCEL;
    if (result == IDOK) {
        // Palette indexes and dithered colours come back as the plain colour they show.
        m_cc.rgbResult &= 0x00FFFFFF;
        return IDOK;
    }
    // Restores the pointer first, then the colours it points to.
    m_cc = before;
    if (m_cc.lpCustColors != nullptr)
        std::copy(customBefore, customBefore + kCustomColors, m_cc.lpCustColors);
    return IDCANCEL;
}

INT_PTR CColorDialog::RunQtDialog()
{
    // Qt keeps its custom colours per application, not per dialog, so they are loaded before the
    // dialog and read back after acceptance.
    if (m_cc.lpCustColors != nullptr)
        for (int i = 0; i < kCustomColors; ++i)
            QColorDialog::setCustomColor(i, QtColor(m_cc.lpCustColors[i]));
    QColorDialog dialog(QtColor(m_cc.rgbResult), DialogParentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    m_cc.rgbResult = ColorRef(dialog.selectedColor());
    if (m_cc.lpCustColors != nullptr)
        for (int i = 0; i < kCustomColors; ++i)
            m_cc.lpCustColors[i] = ColorRef(QColorDialog::customColor(i));
    return IDOK;
}
