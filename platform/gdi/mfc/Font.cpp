/*
 * Wraps HFONT creation: the create calls hand the new handle to the base class's Attach, so a
 * failed creation comes back as FALSE, and the CFont has to be empty beforehand. The point-size
 * path fills a LOGFONT, scales its height through a device context and then joins the ordinary
 * indirect creation.
 */
#include "platform/gdi/mfc/Font.h"

#include <cstdlib>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* CFont::FromHandle(HFONT font)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(font));
}

CFont::operator HFONT() const
{
    return static_cast<HFONT>(m_hObject);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    return Attach(::CreateFontIndirect(logFont));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCSTR faceName)
{
    return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                               charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName, CDC* dc)
{
    LOGFONT logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = pointSize;
    // The copy stops one byte short of the field, so the zeroed struct supplies the terminator for
    // a long name.
    if (faceName)
        std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&logFont, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc)
{
    if (!logFont)
        return FALSE;
    HDC attrib = dc ? dc->m_hAttribDC : ::CreateCompatibleDC(nullptr);
    if (!attrib)
        return FALSE;
    // Tenths of a point to device pixels, then the height as the DC's mapping sees it.
    LOGFONT scaled = *logFont;
    // For 12 points at 96 dpi this is 96 * 120 / 720 = 16 pixels.
    POINT points[2] = {{0, ::MulDiv(::GetDeviceCaps(attrib, LOGPIXELSY), logFont->lfHeight, 720)}, {0, 0}};
    ::DPtoLP(attrib, points, 2);
    // Subtracting the converted origin cancels an origin offset in the mapping; the minus sign
    // asks for character height instead of cell height.
    scaled.lfHeight = -std::abs(points[0].y - points[1].y);
    if (!dc)
        ::DeleteDC(attrib);
    return CreateFontIndirect(&scaled);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    return GetObject(sizeof(LOGFONT), logFont);
}
