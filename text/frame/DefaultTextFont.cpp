/*
 * Supplies the font that text without lines of its own is measured with. ReadMetrics builds on
 * GetFormat: the format becomes a LOGFONT, then a GDI font selected into a temporary client DC
 * just long enough to be measured.
 */
#include "text/frame/DefaultTextFont.h"

#include <cstring>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/StoryDefaults.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"

CharFormat CDefaultTextFont::GetFormat()
{
    CharFormat format;
    if (const CStoryDefaults* pDefaults = CStoryDefaults::Find()) {
        format = pDefaults->GetDefaultCharFormat();
    } else {
        const LOGFONT log = CTextFontServices::Get().GetDefaultLogFont();
        format.size = log.lfHeight;
        format.charSet = log.lfCharSet;
        format.pitchAndFamily = log.lfPitchAndFamily;
        // Copies one byte less than the field holds, so its last byte stays as CharFormat's
        // constructor left it.
        std::memcpy(format.faceName, log.lfFaceName, sizeof(format.faceName) - 1);
    }
    return format;
}

BOOL CDefaultTextFont::ReadMetrics(CObjectView* pView, TEXTMETRIC& tm)
{
    if (pView == nullptr)
        return FALSE;
    CDC* pDC = pView->CreateClientDC();
    if (pDC == nullptr)
        return FALSE;
    pView->PrepareDC(pDC);
    const LOGFONT log = CTextFontServices::Get().MakeLogFont(GetFormat());
    CFont font;
    font.CreateFontIndirect(&log);
    CFont* pOld = pDC->SelectObject(&font);
    pDC->GetTextMetrics(&tm);
    // GDI does not delete a font that is still selected into a DC, so the old one goes back before
    // font is destroyed.
    pDC->SelectObject(pOld);
    delete pDC;
    return TRUE;
}
