#include "platform/ui/DialogBar.h"

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/DialogControls.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace {

CDialogBar::TemplateControlsCreator g_controlsCreator = &CreateBarTemplateControls;

// The template's FONT statement as a font on the screen; false when it has none.
bool LogFontOfTemplate(const DLGRESOURCE& dialog, LOGFONT& lf)
{
    if (dialog.pointSize <= 0 || dialog.faceName == nullptr || *dialog.faceName == '\0')
        return false;
    HDC screen = ::CreateCompatibleDC(nullptr);
    int pixelsPerInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::DeleteDC(screen);
    lf = LOGFONT{};
    lf.lfHeight = -MulDiv(dialog.pointSize, pixelsPerInch > 0 ? pixelsPerInch : 96, 72);
    lf.lfWeight = dialog.weight != 0 ? dialog.weight : FW_NORMAL;
    lf.lfItalic = dialog.italic ? 1 : 0;
    lf.lfCharSet = dialog.charSet;
    std::strncpy(lf.lfFaceName, dialog.faceName, LF_FACESIZE - 1);
    return true;
}

}  // namespace

CDialogBar::CDialogBar()
{
    // A dialog bar's template places its controls itself: no margins of the bar's own.
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = m_cyBottomBorder = 0;
}

CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::TemplateLogFont(const DLGRESOURCE& dialog, LOGFONT* lf)
{
    return lf != nullptr && LogFontOfTemplate(dialog, *lf);
}

void CDialogBar::SetTemplateControlsCreator(TemplateControlsCreator creator) { g_controlsCreator = creator; }

CSize CDialogBar::DialogBaseUnits(const DLGRESOURCE& dialog)
{
    const CSize plain(4, 8);
    LOGFONT lf;
    if (!LogFontOfTemplate(dialog, lf))
        return plain;
    HFONT font = ::CreateFontIndirect(&lf);
    if (font == nullptr)
        return plain;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRIC tm = {};
    SIZE letters = {0, 0};
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    bool measured = ::GetTextMetrics(dc, &tm) && ::GetTextExtentPoint32(dc, kAlphabet, 52, &letters);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(font);
    // The average width of the 52 letters, rounded, as Windows measures a dialog font.
    CSize units((letters.cx / 26 + 1) / 2, tm.tmHeight);
    return measured && units.cx > 0 && units.cy > 0 ? units : plain;
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWnd))
        return FALSE;
    const DLGRESOURCE* dialog = CResourceTable::FindDialog(lpszTemplateName);
    if (dialog == nullptr)
        return FALSE;
    m_dwStyle = nStyle & CBRS_ALL;
    CSize units = DialogBaseUnits(*dialog);
    m_sizeDefault = CSize(MulDiv(dialog->cx, units.cx, 4), MulDiv(dialog->cy, units.cy, 8));

    CRect rect(0, 0, 0, 0);
    DWORD style = (nStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS;
    if (!CWnd::Create(nullptr, nullptr, style, rect, pParentWnd, nID))
        return FALSE;
    LOGFONT lf;
    if (LogFontOfTemplate(*dialog, lf) && m_font.CreateFontIndirect(&lf))
        SetFont(m_font, FALSE);
    if (g_controlsCreator != nullptr && !g_controlsCreator(this, *dialog)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return CSize(bHorz ? 32767 : m_sizeDefault.cx, bHorz ? m_sizeDefault.cy : 32767);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
