/*
 * Shows sizes held in twips as points, and remembers the last one set.
 */
#include "app/BarFontSizeCombo.h"

#include "app/BarDataComboBox.h"
#include "platform/gdi/mfc/DC.h"

CString CBarFontSizeCombo::FormatSize(int twips)
{
    CString text;
    if (twips < 0)
        return text;
    // 20 twips make a point: 250 gives "12.50", while 240 gives 245 / 20, cut to "12".
    if (twips % 20 != 0)
        text.Format("%3.2f", twips / 20.0);
    else
        text.Format("%ld", static_cast<long>((twips + 5) / 20));
    return text;
}

void CBarFontSizeCombo::SetSize(int twips)
{
    if (twips != GetSize())
        CBarDataComboBox::ShowText(*this, FormatSize(twips));
    // Remembered even when the box was left alone, so GetLastSize matches the last call.
    m_nBarLastSize = twips;
}

void CBarFontSizeCombo::FillSizes(CDC* pDC, const CString& face)
{
    // Without a usable DC the present list stays as it is.
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr)
        return;
    CFontSizeCombo::FillSizes(pDC, face);
}

BOOL CBarFontSizeCombo::PreTranslateMessage(MSG* pMsg)
{
    return CBarDataComboBox::TranslateBarKey(*this, pMsg) || CFontSizeCombo::PreTranslateMessage(pMsg);
}
