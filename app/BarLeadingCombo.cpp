#include "app/BarLeadingCombo.h"

#include "app/BarFontSizeCombo.h"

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
    const CString text = GetShownText();
    if (text == kAutoText)
        return kAutoLeading;
    return CFontSizeCombo::ParseSize(LeadingNumberText(text));
}

void CBarLeadingCombo::SetLeading(int twips)
{
    // The parentheses follow the flag even where the number stays.
    if (twips != GetLeading() || GetShownText() != FormatLeading(twips))
        ShowText(*this, FormatLeading(twips));
    m_nLastLeading = twips;
}

void CBarLeadingCombo::FillLeadings()
{
    CFontSizeCombo::FillStandardSizes(*this);
    InsertString(0, kAutoText);
}
