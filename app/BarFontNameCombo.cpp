/*
 * Fills, selects in and draws the format bar's font list. Each entry's item data points to a
 * CFontDesc, which carries the face, script, character set and kind, while the entry's text may be
 * the face with its script added. FillBarFonts must therefore run before a selection by face, and
 * lookups compare the descriptor, not the text. Drawing builds a sample font per entry from the
 * same descriptor.
 */
#include "app/BarFontNameCombo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/BarDataComboBox.h"
#include "app/TelvaApp.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/ui/ControlMessages.h"
#include "text/services/FontDesc.h"

// While this is 0, MeasureItem falls back on kMinItemHeight.
int CBarFontNameCombo::s_nItemHeight = 0;

namespace {

constexpr int kFontMarkWidth = 19;
constexpr int kFontMarkHeight = 18;
// Negative, so it asks for a character height of 16 and not a cell height.
constexpr int kFontSampleHeight = -16;

// The default LOGFONT, or Arial's, with another face, height and character set.
LOGFONT FontBarSampleLogFont(const CString& face, BYTE charSet)
{
    LOGFONT lf = {};
    // Without a CTelvaApp the zeroed LOGFONT stays, and just the height, character set and face
    // below are filled in.
    if (const CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp()))
        lf = pApp->m_defaultLogFont;
    lf.lfHeight = kFontSampleHeight;
    lf.lfCharSet = charSet;
    // strncpy adds no terminator when the face fills the space, so the last byte is set by hand
    // and a longer name is cut.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return lf;
}

}  // namespace

// Works in three passes: count the entries per face, take out the repeated ones that have a
// script, then add them again under the longer text. Two entries "Arial" with scripts Greek and
// Baltic become "Arial(Greek)" and "Arial(Baltic)"; a face listed once keeps its plain name.
void CBarFontNameCombo::NameRepeatedFacesByScript()
{
    std::map<std::string, int> uses;
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* pDesc = static_cast<const CFontDesc*>(GetItemDataPtr(i)))
            ++uses[pDesc->m_strFace.GetString()];
    std::vector<CFontDesc*> renamed;
    // Runs from the end, because deleting an entry moves the later ones down by one. Adding waits
    // until the walk is over, so new entries cannot shift the indexes still to be visited.
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* pDesc = static_cast<CFontDesc*>(GetItemDataPtr(i));
        if (pDesc == nullptr || uses[pDesc->m_strFace.GetString()] < 2 || pDesc->m_strScript.IsEmpty())
            continue;
        // Detached before the entry goes, so that the deletion finds no descriptor to release; the
        // same object is attached to the new entry below.
        SetItemDataPtr(i, nullptr);
        DeleteString(static_cast<UINT>(i));
        renamed.push_back(pDesc);
    }
    for (CFontDesc* pDesc : renamed) {
        // AddString returns the place the entry took, which need not be the end of the list. If it
        // fails, no entry holds the descriptor and it is deleted here.
        const int index = AddString(pDesc->m_strFace + "(" + pDesc->m_strScript + ")");
        if (index < 0)
            delete pDesc;
        else
            SetItemDataPtr(index, pDesc);
    }
}

void CBarFontNameCombo::FillBarFonts(CDC* pPrinterHolder, BYTE nCharSet)
{
    FillFonts(pPrinterHolder, nCharSet);
    NameRepeatedFacesByScript();
}

// FindString matches beginnings, so "Arial" finds "Arial(Greek)" but also "Arial Black"; the
// descriptor's face decides between them. The search wraps round at the end of the list, and an
// index not above the first hit means that every candidate has been seen.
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
    // No entry has both the face and the character set: an entry with this exact text is selected,
    // or the name is just put in the field.
    CBarDataComboBox::ShowText(*this, face);
}

void CBarFontNameCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CRect rect;
    GetWindowRect(&rect);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(rect.Width());
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::max(s_nItemHeight, kMinItemHeight));
}

// Changes the DC's text colour and background mode without putting them back; DrawItem sets its
// own colour afterwards and restores the DC at the end.
void CBarFontNameCombo::DrawKindMark(CDC* pDC, const CRect& item, DWORD nKind) const
{
    if ((nKind & (CFontDesc::kTrueType | CFontDesc::kDevice)) == 0)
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
    // TrueType wins when both flags are set. The grey letter comes first, so the black one, 5
    // pixels right and 3 down, lies over it.
    if (nKind & CFontDesc::kTrueType) {
        pDC->SetTextColor(RGB(128, 128, 128));
        pDC->TextOut(mark.left + 1, mark.top + 2, "T", 1);
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->TextOut(mark.left + 6, mark.top + 5, "T", 1);
    } else {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->TextOut(mark.left + 3, mark.top + 3, "P", 1);
    }
    // The font must leave the DC before the local CFont is destroyed, as GDI does not delete a
    // selected object.
    pDC->SelectObject(pOld);
}

void CBarFontNameCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        pDC->DrawFocusRect(item);
    // A box with nothing to draw sends the item number -1; it gets its focus rectangle and no
    // text.
    if (index < 0)
        return;
    // Paired with RestoreDC at the end, which undoes the colours and modes set for this entry.
    const int saved = pDC->SaveDC();
    const BOOL selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(item, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : pDC->GetBkColor());
    const COLORREF textColour = selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetSysColor(COLOR_WINDOWTEXT);
    pDC->SetBkMode(TRANSPARENT);
    const CFontDesc* pDesc = static_cast<const CFontDesc*>(GetItemDataPtr(index));
    CString text;
    GetLBText(index, text);
    if (pDesc != nullptr) {
        DrawKindMark(pDC, item, pDesc->m_nKindFlags);
        pDC->SetTextColor(textColour);
        // The mark covers 4 to 23 from the left edge, so a text starting at 29 leaves 6 pixels
        // between them.
        int x = item.left + 4 + 25;
        const LOGFONT sample = FontBarSampleLogFont(pDesc->m_strFace, ANSI_CHARSET);
        CFont font;
        if (font.CreateFontIndirect(&sample)) {
            CFont* pOld = pDC->SelectObject(&font);
            const CSize extent = pDC->GetTextExtent(text);
            // Centred in height: a text 14 high in an item of 18 starts 2 pixels down.
            pDC->TextOut(x, item.top + (item.Height() - extent.cy) / 2, text);
            x += extent.cx + 6;
            pDC->SelectObject(pOld);
        }
        // A symbol face shows what its characters look like beside its name.
        CFont symbol;
        const LOGFONT symbolSample = FontBarSampleLogFont(pDesc->m_strFace, SYMBOL_CHARSET);
        // The character set is tested first, so no second font is created for an ordinary face.
        if (pDesc->m_nCharSet == SYMBOL_CHARSET && symbol.CreateFontIndirect(&symbolSample)) {
            CFont* pOld = pDC->SelectObject(&symbol);
            const CSize extent = pDC->GetTextExtent(text);
            pDC->TextOut(x, item.top + (item.Height() - extent.cy) / 2, text);
            pDC->SelectObject(pOld);
        }
    }
    pDC->RestoreDC(saved);
}

BOOL CBarFontNameCombo::PreTranslateMessage(MSG* pMsg)
{
    return CBarDataComboBox::TranslateBarKey(*this, pMsg) || CFontNameCombo::PreTranslateMessage(pMsg);
}
