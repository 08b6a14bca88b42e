#include "app/BarLeadingCombo.h"

#include <cstring>

#include "app/BarFontSizeCombo.h"

IMPLEMENT_DYNAMIC(CBarLeadingCombo, CBarDataComboBox)

namespace {

// The text without one opening parenthesis before the number and one closing one after it.
CString LeadingNumberText(CString text)
{
    text.TrimLeft(" \t");
    if (text.GetLength() >= 1 && text[0] == '(')
        text = text.Mid(1);
    text.TrimRight(" \t");
    if (text.GetLength() >= 1 && text[text.GetLength() - 1] == ')')
        text = text.Left(text.GetLength() - 1);
    return text;
}

}  // namespace

CString CBarLeadingCombo::FormatLeading(int twips) const
{
    CString text = CBarFontSizeCombo::FormatSize(twips);
    if (m_bAutoLeading && !text.IsEmpty())
        text = "(" + text + ")";
    return text;
}

int CBarLeadingCombo::GetLeading() const
{
    const CString text = GetBoxText();
    if (text == kAutoText)
        return kAutoLeading;
    return ReadPointText(LeadingNumberText(text));
}

void CBarLeadingCombo::SetLeading(int twips)
{
    // The parentheses follow the flag even where the number stays.
    if (twips != GetLeading() || GetBoxText() != FormatLeading(twips))
        ShowText(FormatLeading(twips));
    m_nLastLeading = twips;
}

void CBarLeadingCombo::FillLeadings()
{
    ResetContent();
    AddString(kAutoText);
    AddStandardSizes();
}
