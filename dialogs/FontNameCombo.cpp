/*
 * Fills a combo box with the font faces of a printer or the screen and keeps a heap-allocated
 * CFontDesc as the item data of each entry. FillFonts has GDI call AddEnumeratedFace, which
 * collects records in m_items; AddCollectedFaces then hands them to the box, which holds them
 * until DeleteDescriptors. GetShownFontDesc and FindFontDesc return pointers to these same
 * records, so such a pointer must not be used after the next FillFonts or the window's end.
 */
#include "dialogs/FontNameCombo.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

int CFontNameCombo::s_nSharedItemHeight = 0;

BEGIN_MESSAGE_MAP(CFontNameCombo, CDataComboBox)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFontNameCombo::~CFontNameCombo()
{
    // A box destroyed without its window (a dialog that failed to open) still owns records.
    for (void* pItem : m_items)
        delete static_cast<CFontDesc*>(pItem);
    m_items.clear();
}

// FALSE drops the face and leaves *pFlags unwritten. For the screen, only raster fonts that are
// not TrueType are dropped. A printer's faces are all taken, and TrueType is tested first, so a
// type with both bits set is not marked kDevice.
BOOL CFontNameCombo::KindFlagsOf(DWORD nFontType, BOOL bPrinter, DWORD* pFlags)
{
    const BOOL bTrueType = (nFontType & TRUETYPE_FONTTYPE) != 0;
    if (!bPrinter) {
        if ((nFontType & RASTER_FONTTYPE) != 0 && !bTrueType)
            return FALSE;
        *pFlags = bTrueType ? CFontDesc::kTrueType : 0;
        return TRUE;
    }
    if (bTrueType)
        *pFlags = CFontDesc::kPrinter | CFontDesc::kTrueType;
    else if ((nFontType & DEVICE_FONTTYPE) != 0)
        *pFlags = CFontDesc::kPrinter | CFontDesc::kDevice;
    else
        *pFlags = CFontDesc::kPrinter;
    return TRUE;
}

int CFontNameCombo::AddEnumeratedFace(const LOGFONT* pLogFont, const TEXTMETRIC*, DWORD nFontType, LPARAM data)
{
    auto* pBox = reinterpret_cast<CFontNameCombo*>(data);
    DWORD nFlags = 0;
    // Returning 1 keeps the enumeration going past a face that is not wanted; 0 would end it.
    if (!KindFlagsOf(nFontType, pBox->m_bFillingFromPrinter, &nFlags) || !IsListedCharSet(pLogFont->lfCharSet))
        return 1;
    // The extended enumeration hands its whole record, script name included.
    const auto* pFull = reinterpret_cast<const ENUMLOGFONTEX*>(pLogFont);
    // The length is bounded by the field's size, so a name that fills it without a terminator is
    // not read past its end.
    const CString face(pLogFont->lfFaceName, static_cast<int>(strnlen(pLogFont->lfFaceName, LF_FACESIZE)));
    const CString script(pFull->elfScript, static_cast<int>(strnlen(pFull->elfScript, LF_FACESIZE)));
    pBox->m_items.push_back(new CFontDesc(face, script, pLogFont->lfCharSet, pLogFont->lfPitchAndFamily, nFlags));
    return 1;
}

void CFontNameCombo::DeleteDescriptors()
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        delete static_cast<CFontDesc*>(GetItemDataPtr(i));
        // Cleared so that a later call or lookup meets null and not a freed record.
        SetItemDataPtr(i, nullptr);
    }
}

// Passes each record from m_items to the box. The index comes from AddString because a sorted box
// may insert anywhere; when the string is refused, the record is deleted on the spot.
void CFontNameCombo::AddCollectedFaces()
{
    for (void* pItem : m_items) {
        auto* pDesc = static_cast<CFontDesc*>(pItem);
        const int index = AddString(pDesc->m_strFace);
        if (index < 0)
            delete pDesc;
        else
            SetItemDataPtr(index, pDesc);
    }
    // The box owns the records now; left in the list, they would be deleted again by the
    // destructor.
    m_items.clear();
}

void CFontNameCombo::FillFonts(CDC* pPrinterHolder, BYTE nCharSet)
{
    // The shown face is read before the box is emptied, so that it can be selected again at the
    // end.
    CString remembered;
    GetFaceText(remembered);
    // Must come before ResetContent, which drops the entries and with them the only pointers to
    // their records.
    DeleteDescriptors();
    ResetContent();
    LOGFONT request = {};
    request.lfCharSet = nCharSet;
    HDC printer = pPrinterHolder != nullptr ? pPrinterHolder->GetSafeHdc() : nullptr;
    // The enumeration callback reads this flag, so it is set before the enumeration starts.
    m_bFillingFromPrinter = printer != nullptr;
    // The screen DC is borrowed only when there is no printer, and only that one is released
    // below; the printer's stays with the caller.
    HDC screen = printer == nullptr ? ::GetDC(nullptr) : nullptr;
    ::EnumFontFamiliesEx(printer != nullptr ? printer : screen, &request, &CFontNameCombo::AddEnumeratedFace,
                         reinterpret_cast<LPARAM>(this), 0);
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    AddCollectedFaces();
    SelectFace(remembered, FALSE);
}

void CFontNameCombo::GetFaceText(CString& text) const
{
    text = GetShownText();
}

// Without bExact a prefix is enough: "Cour" can select "Courier New". A face that is not found is
// still shown as text, and it is written after SetCurSel(-1), which clears the edit.
void CFontNameCombo::SelectFace(const CString& text, BOOL bExact)
{
    const int found = bExact ? FindStringExact(-1, text) : FindString(-1, text);
    if (found >= 0) {
        SetCurSel(found);
        return;
    }
    SetCurSel(-1);
    SetWindowText(text);
}

void CFontNameCombo::SelectFaceOrSymbol(const CString& face)
{
    int found = FindStringExact(-1, face);
    if (found < 0)
        found = FindStringExact(-1, "Symbol");
    // With neither face in the box, found is negative and the selection is cleared.
    SetCurSel(found);
}

// With no selection or no record, desc keeps what the caller put in it.
void CFontNameCombo::GetSelFontDesc(CFontDesc& desc) const
{
    const int selected = GetCurSel();
    if (selected < 0)
        return;
    if (const auto* pDesc = static_cast<const CFontDesc*>(GetItemDataPtr(selected)))
        desc = *pDesc;
}

// The edit may hold typed text that differs from the selected entry, so the selection counts only
// when the two match, ignoring case. It is tried first because one face can be listed once per
// script, and a search by name would always give the first of them.
const CFontDesc* CFontNameCombo::GetShownFontDesc() const
{
    const CString face = GetShownText();
    const int selected = GetCurSel();
    if (selected >= 0) {
        CString entry;
        GetLBText(selected, entry);
        if (entry.CompareNoCase(face) == 0)
            return static_cast<const CFontDesc*>(GetItemDataPtr(selected));
    }
    return FindFontDesc(face);
}

const CFontDesc* CFontNameCombo::FindFontDesc(const CString& face) const
{
    const int found = FindStringExact(-1, face);
    return found >= 0 ? static_cast<const CFontDesc*>(GetItemDataPtr(found)) : nullptr;
}

void CFontNameCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CRect window;
    GetWindowRect(&window);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(window.Width());
    // The height is shared by all boxes of this class; kMinItemHeight applies until the shared
    // value exceeds it.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::max(kMinItemHeight, s_nSharedItemHeight));
}

void CFontNameCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    const int saved = pDC->SaveDC();
    if ((lpDrawItemStruct->itemState & ODS_SELECTED) != 0) {
        pDC->FillSolidRect(&item, ::GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        pDC->FillSolidRect(&item, pDC->GetBkColor());
    }
    pDC->SetBkMode(TRANSPARENT);
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    // An empty box is drawn with an itemID of -1, which gets a background but no text.
    if (index >= 0 && index < GetCount()) {
        CString face;
        GetLBText(index, face);
        TEXTMETRIC metrics;
        pDC->GetTextMetrics(&metrics);
        // Centred vertically: an item 20 high with text 14 high starts the text 3 below its top.
        pDC->TextOut(item.left, item.top + (item.Height() - metrics.tmHeight) / 2, face);
    }
    pDC->RestoreDC(saved);
    // Over the filled item, where it stays visible.
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0)
        pDC->DrawFocusRect(&item);
}

void CFontNameCombo::OnDestroy()
{
    // Done while the window still holds the item data; by the time the destructor runs, the
    // entries can no longer be reached.
    DeleteDescriptors();
    CDataComboBox::OnDestroy();
}
