#include "app/BarFontSizeCombo.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_DYNAMIC(CBarFontSizeCombo, CBarDataComboBox)

namespace {

// Ends the enumeration at the first font: the face is known.
int FormatBarFaceFound(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data)
{
    *reinterpret_cast<BOOL*>(data) = TRUE;
    return 0;
}

}  // namespace

CString CBarFontSizeCombo::FormatSize(int twips)
{
    CString text;
    if (twips < 0)
        return text;
    if (twips % 20 != 0)
        text.Format("%3.2f", twips / 20.0);
    else
        text.Format("%ld", static_cast<long>((twips + 5) / 20));
    return text;
}

void CBarFontSizeCombo::SetSize(int twips)
{
    if (twips != GetSize())
        ShowText(FormatSize(twips));
    m_nLastSize = twips;
}

void CBarFontSizeCombo::FillStandardSizes()
{
    ResetContent();
    AddStandardSizes();
}

void CBarFontSizeCombo::FillSizes(CDC* pDC, const CString& face)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || face.IsEmpty())
        return;
    ResetContent();
    BOOL known = FALSE;
    ::EnumFontFamilies(pDC->GetSafeHdc(), face, &FormatBarFaceFound, reinterpret_cast<LPARAM>(&known));
    if (known)
        FillStandardSizes();
}
