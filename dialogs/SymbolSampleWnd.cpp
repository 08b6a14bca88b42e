#include "dialogs/SymbolSampleWnd.h"

#include <cstring>

#include "dialogs/PickerServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CSymbolSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CSymbolSampleWnd::SetSymbol(CFontDesc font, BYTE nChar)
{
    m_font = font;
    m_nChar = nChar;
}

void CSymbolSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    LOGFONT logFont = CPickerServices::Get().GetDefaultLogFont();
    logFont.lfHeight = (-2 * client.Height()) / 3;
    logFont.lfCharSet = m_font.m_nCharSet;
    logFont.lfPitchAndFamily = m_font.m_nPitchAndFamily;
    const size_t length = strnlen(m_font.m_strFace.GetString(), LF_FACESIZE - 1);
    std::memcpy(logFont.lfFaceName, m_font.m_strFace.GetString(), length);
    logFont.lfFaceName[length] = '\0';
    const CRect paper(client.left + 2, client.top + 2, client.right - 2, client.bottom - 2);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&paper, &white);
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    CFont* pOldFont = dc.SelectObject(&font);
    dc.DrawText(CString(static_cast<char>(m_nChar)), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(pOldFont);
}
