/*
 * Turns point sizes typed or picked in a combo box into twips and back, at 20 twips to the point.
 * FormatSize rounds to half points while ParseSize truncates to whole twips, so a size can change
 * on its way through the text. For that reason m_nLastSize keeps the exact value given to SetSize,
 * and GetShownSize returns it while the text still matches.
 */
#include "dialogs/FontSizeCombo.h"

#include <cstdlib>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "app/res/resource.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"

namespace {

// A typed 10.45 is 209 twips, not the 208.99... the binary number gives.
constexpr double kFontSizeTruncationSlack = 1e-9;

const char* SkipFontSizeBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

}  // namespace

const int CFontSizeCombo::kStandardSizes[kStandardSizeCount] = {6,  7,  8,  9,  10, 11, 12, 14, 16,
                                                                18, 20, 22, 24, 26, 28, 36, 48, 72};

void CFontSizeCombo::FillStandardSizes(CComboBox& box)
{
    box.ResetContent();
    for (int size : kStandardSizes) {
        CString text;
        text.Format("%d", size);
        box.AddString(text);
    }
}

// Runs only when the enumeration finds the face. Returning 0 ends the enumeration, so the list is
// filled once.
int CFontSizeCombo::StopAtFirstFace(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data)
{
    FillStandardSizes(*reinterpret_cast<CFontSizeCombo*>(data));
    return 0;
}

void CFontSizeCombo::FillSizes(CDC* pDC, const CString& face)
{
    // Leaves before the reset, so the old list and text survive an empty face.
    if (face.IsEmpty())
        return;
    ResetContent();
    if (pDC != nullptr && pDC->GetSafeHdc() != nullptr)
        ::EnumFontFamilies(pDC->GetSafeHdc(), face, &CFontSizeCombo::StopAtFirstFace, reinterpret_cast<LPARAM>(this));
}

CString CFontSizeCombo::FormatSize(int nTwips)
{
    CString text;
    if (nTwips < 0)
        return text;
    // Rounds to the nearest half point: 247 gives 252 / 10 = 25, which is odd, so "12.5"; 244
    // gives 24, so 249 / 20 = "12".
    const long halfPoints = (static_cast<long>(nTwips) + 5) / 10;
    if (halfPoints % 2 != 0)
        text.Format("%.1f", static_cast<double>(halfPoints) / 2.0);
    else
        text.Format("%ld", (static_cast<long>(nTwips) + 5) / 20);
    return text;
}

int CFontSizeCombo::ParseSize(const CString& text)
{
    const char* start = SkipFontSizeBlanks(text.GetString());
    if (*start == '\0')
        return kEmpty;
    char* end = nullptr;
    const double points = std::strtod(start, &end);
    // Only blanks may follow the number: "12 " is 240, "12 pt" is not a number. The last test
    // catches NaN, which strtod accepts.
    if (end == start || *SkipFontSizeBlanks(end) != '\0' || points != points)
        return kNotANumber;
    // Zero rather than a negative size, because negative results stand for kEmpty and kNotANumber.
    if (points < 0)
        return 0;
    // Beyond what an int holds the size is out of every range callers check.
    const double twips = points * 20.0 + kFontSizeTruncationSlack;
    return twips >= 2147483647.0 ? 2147483647 : static_cast<int>(twips);
}

int CFontSizeCombo::GetSize() const
{
    return ParseSize(GetShownText());
}

void CFontSizeCombo::SetSize(int nTwips)
{
    if (nTwips != GetSize()) {
        const CString text = FormatSize(nTwips);
        const int found = FindStringExact(-1, text);
        // Without a match this passes -1, which also clears the edit field, so the text has to be
        // written afterwards.
        SetCurSel(found);
        if (found < 0)
            SetWindowText(text);
    }
    m_nLastSize = nTwips;
}

int CFontSizeCombo::GetShownSize() const
{
    const int size = GetSize();
    // After SetSize(247) the field reads 12.5, which is 250; the remembered size formats to the
    // same text, so 247 comes back.
    return size >= 0 && m_nLastSize >= 0 && size == ParseSize(FormatSize(m_nLastSize)) ? m_nLastSize : size;
}

void CFontSizeCombo::ReportSizeRange()
{
    CString most;
    most.Format("%d", kMaxSizeTwips / 20);
    CString message;
    AfxFormatString1(message, IDS_NUMBER_RANGE, most);
    AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}
