/*
 * Builds the marker of a sample paragraph from the format's prefix, number and suffix.
 */
#include "dialogs/NumberingSampleWnd.h"

#include <cstring>

#include "core/BulletFormat.h"
#include "core/DrawUtils.h"

CString CNumberingSampleWnd::MarkerText(int nParagraph) const
{
    const BulletFormat& format = *m_pFormat;
    CString text(format.prefix, static_cast<int>(strnlen(format.prefix, sizeof(format.prefix))));
    // Paragraph 0 shows the start number itself: a start of 5 gives 5, 6 and 7 for paragraphs 0 to
    // 2.
    text += CDrawUtils::GetNumberingText(format, format.startNumber + nParagraph);
    text += CString(format.suffix, static_cast<int>(strnlen(format.suffix, sizeof(format.suffix))));
    return text;
}

void CNumberingSampleWnd::SetSample(const BulletFormat* pFormat, double numberIndent, double textIndent)
{
    CBulletSampleWnd::SetSample(pFormat, numberIndent, textIndent);
}
