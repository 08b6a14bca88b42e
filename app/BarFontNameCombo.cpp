#include "app/BarFontNameCombo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "app/TelvaApp.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/ui/ControlMessages.h"
#include "text/services/FontDesc.h"

IMPLEMENT_DYNAMIC(CBarFontNameCombo, CBarDataComboBox)

BEGIN_MESSAGE_MAP(CBarFontNameCombo, CBarDataComboBox)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

int CBarFontNameCombo::s_nItemHeight = 0;

namespace {

constexpr int kFontMarkWidth = 19;
constexpr int kFontMarkHeight = 18;
constexpr int kFontSampleHeight = -16;

// The default LOGFONT, or Arial's, with another face, height and character set.
LOGFONT FontBarSampleLogFont(const CString& face, BYTE charSet)
{
    LOGFONT lf = {};
    if (const CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
        lf = pApp->m_defaultLogFont;
    lf.lfHeight = kFontSampleHeight;
    lf.lfCharSet = charSet;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return lf;
}

HDC FontBarScreenDC()
{
    if (const CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
        if (pApp->m_screenDC.GetSafeHdc() != nullptr)
            return pApp->m_screenDC.GetSafeHdc();
    static CDC screen;
    if (screen.GetSafeHdc() == nullptr)
        screen.CreateCompatibleDC(nullptr);
    return screen.GetSafeHdc();
}

}  // namespace

void CBarFontNameCombo::DeleteDescriptors()
{
    for (int i = 0; i < GetCount(); ++i) {
        delete static_cast<CFontDesc*>(GetItemDataPtr(i));
        SetItemDataPtr(i, nullptr);
    }
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        delete static_cast<CFontDesc*>(m_items[i]);
    m_items.RemoveAll();
}

int CBarFontNameCombo::CollectFace(const LOGFONT* logFont, const TEXTMETRIC* /*metrics*/, DWORD fontType,
                                   LPARAM data)
{
    CBarFontNameCombo* pBox = reinterpret_cast<CBarFontNameCombo*>(data);
    const BOOL trueType = (fontType & TRUETYPE_FONTTYPE) != 0;
    int kind = 0;
    if (pBox->m_bFromPrinter)
        kind = trueType ? kPrinterFont | kTrueTypeFont
                        : ((fontType & DEVICE_FONTTYPE) ? kPrinterFont | kDeviceFont : kPrinterFont);
    else if (fontType & RASTER_FONTTYPE)
        return 1;
    else
        kind = trueType ? kTrueTypeFont : 0;
    // A vertical face (its name begins with '@') and faces of other scripts stay out.
    if ((logFont->lfCharSet != ANSI_CHARSET && logFont->lfCharSet != SYMBOL_CHARSET) ||
        logFont->lfFaceName[0] == '@')
        return 1;
    CFontDesc* pDesc = new CFontDesc;
    pDesc->m_strFace = CString(logFont->lfFaceName, static_cast<int>(strnlen(logFont->lfFaceName, LF_FACESIZE)));
    pDesc->m_strStyle = CString();
    pDesc->m_nCharSet = logFont->lfCharSet;
    pDesc->m_nPitchAndFamily = logFont->lfPitchAndFamily;
    pDesc->m_nFontType = kind;
    pBox->m_items.Add(pDesc);
    return 1;
}

void CBarFontNameCombo::AddCollectedFaces()
{
    // A face offered in more than one script is told apart by its script name.
    std::map<std::string, int> uses;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        ++uses[static_cast<CFontDesc*>(m_items[i])->m_strFace.GetString()];
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        CFontDesc* pDesc = static_cast<CFontDesc*>(m_items[i]);
        CString text = pDesc->m_strFace;
        if (uses[text.GetString()] > 1 && !pDesc->m_strStyle.IsEmpty())
            text += "(" + pDesc->m_strStyle + ")";
        const int index = AddString(text);
        if (index < 0) {
            delete pDesc;
            continue;
        }
        SetItemDataPtr(index, pDesc);
    }
    m_items.RemoveAll();
}

void CBarFontNameCombo::FillFonts(CDC* pDC, int nCharSet)
{
    const CString shown = GetBoxText();
    DeleteDescriptors();
    ResetContent();
    LOGFONT lf = {};
    lf.lfCharSet = static_cast<BYTE>(nCharSet);
    m_bFromPrinter = pDC != nullptr && pDC->GetSafeHdc() != nullptr;
    HDC dc = m_bFromPrinter ? pDC->GetSafeHdc() : FontBarScreenDC();
    ::EnumFontFamiliesEx(dc, &lf, &CollectFace, reinterpret_cast<LPARAM>(this), 0);
    AddCollectedFaces();
    if (shown.IsEmpty())
        return;
    const int found = FindString(-1, shown);
    if (found >= 0) {
        SetCurSel(found);
    } else {
        SetCurSel(-1);
        SetWindowText(shown);
    }
}

const CFontDesc* CBarFontNameCombo::FindFace(const CString& text) const
{
    const int found = FindStringExact(-1, text);
    if (found < 0)
        return nullptr;
    CString entry;
    GetLBText(found, entry);
    // The search passes over case; the entry must be this very text.
    if (entry != text)
        return nullptr;
    return static_cast<const CFontDesc*>(GetItemDataPtr(found));
}

void CBarFontNameCombo::SelectFaceAndCharset(const CString& face, int nCharSet)
{
    const int first = FindString(-1, face);
    for (int index = first; index >= 0;) {
        const CFontDesc* pDesc = static_cast<const CFontDesc*>(GetItemDataPtr(index));
        if (pDesc != nullptr && (nCharSet == DEFAULT_CHARSET || nCharSet == pDesc->m_nCharSet) &&
            pDesc->m_strFace == face) {
            if (GetCurSel() != index)
                SetCurSel(index);
            return;
        }
        index = FindString(index, face);
        if (index <= first)
            break;
    }
    ShowText(face);
}

void CBarFontNameCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CRect rect;
    GetWindowRect(&rect);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(rect.Width());
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::max(s_nItemHeight, kFontMarkHeight));
}

void CBarFontNameCombo::DrawKindMark(CDC* pDC, const CRect& item, int nKind) const
{
    if ((nKind & (kTrueTypeFont | kDeviceFont)) == 0)
        return;
    // Two overlapping letters for TrueType, a printer's one for a device font, inked in by AND
    // so the background stays where the mark has none.
    CRect mark(item.left + 4, item.top, item.left + 4 + kFontMarkWidth, item.top + kFontMarkHeight);
    LOGFONT lf = FontBarSampleLogFont("Arial", ANSI_CHARSET);
    lf.lfHeight = -11;
    lf.lfWeight = 700;
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    CFont* pOld = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    if (nKind & kTrueTypeFont) {
        pDC->SetTextColor(RGB(128, 128, 128));
        pDC->TextOut(mark.left + 1, mark.top + 2, "T", 1);
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->TextOut(mark.left + 6, mark.top + 5, "T", 1);
    } else {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->TextOut(mark.left + 3, mark.top + 3, "P", 1);
    }
    pDC->SelectObject(pOld);
}

void CBarFontNameCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        pDC->DrawFocusRect(item);
    if (index < 0)
        return;
    const int saved = pDC->SaveDC();
    const BOOL selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(item, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : pDC->GetBkColor());
    const COLORREF textColour = selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetSysColor(COLOR_WINDOWTEXT);
    pDC->SetBkMode(TRANSPARENT);
    const CFontDesc* pDesc = static_cast<const CFontDesc*>(GetItemDataPtr(index));
    CString text;
    GetLBText(index, text);
    if (pDesc != nullptr) {
        DrawKindMark(pDC, item, pDesc->m_nFontType);
        pDC->SetTextColor(textColour);
        int x = item.left + 4 + 25;
        const LOGFONT sample = FontBarSampleLogFont(pDesc->m_strFace, ANSI_CHARSET);
        CFont font;
        if (font.CreateFontIndirect(&sample)) {
            CFont* pOld = pDC->SelectObject(&font);
            const CSize extent = pDC->GetTextExtent(text);
            pDC->TextOut(x, item.top + (item.Height() - extent.cy) / 2, text);
            x += extent.cx + 6;
            pDC->SelectObject(pOld);
        }
        // A symbol face shows what its characters look like beside its name.
        CFont symbol;
        const LOGFONT symbolSample = FontBarSampleLogFont(pDesc->m_strFace, SYMBOL_CHARSET);
        if (pDesc->m_nCharSet == SYMBOL_CHARSET && symbol.CreateFontIndirect(&symbolSample)) {
            CFont* pOld = pDC->SelectObject(&symbol);
            const CSize extent = pDC->GetTextExtent(text);
            pDC->TextOut(x, item.top + (item.Height() - extent.cy) / 2, text);
            pDC->SelectObject(pOld);
        }
    }
    pDC->RestoreDC(saved);
}

void CBarFontNameCombo::OnDestroy()
{
    DeleteDescriptors();
    CBarDataComboBox::OnDestroy();
}
