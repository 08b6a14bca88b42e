/*
 * Lets a character be picked from a grid whose font follows a combo box. Choosing a face changes
 * only the grid; m_font and m_nChar are updated when a character is clicked or OK is pressed, both
 * through TakeGridChoice. The combo box itself stores what is needed to rebuild a font descriptor:
 * the face as its text, the character set and pitch as its item data.
 */
#include "dialogs/SymbolCharDlg.h"

#include "dialogs/Placeholder.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// Carries the combo box through the single LPARAM that the font enumeration hands to its callback.
struct SymbolFontList {
    CComboBox* pList;
};

// Each family once, with its character set and pitch kept beside its name.
int AddSymbolFontFamily(const LOGFONT* pFont, const TEXTMETRIC*, DWORD, LPARAM data)
{
    CComboBox* pList = reinterpret_cast<SymbolFontList*>(data)->pList;
    CString face(pFont->lfFaceName);
    // Windows reports a face once for each character set it supports, so the first report wins and
    // later ones are skipped. Returning 1 keeps the enumeration going; 0 would end it.
    if (face.IsEmpty() || face.GetLength() >= CSymbolCharDlg::kFaceLength || pList->FindStringExact(-1, face) >= 0)
        return 1;
    const int entry = pList->AddString(face);
    // The character set goes in the low byte and the pitch in the next: set 2 with pitch 34 gives
    // 2 + 34 * 256 = 8706, which SelectedFont splits again.
    if (entry >= 0)
        pList->SetItemData(entry, static_cast<DWORD_PTR>(pFont->lfCharSet | (pFont->lfPitchAndFamily << 8)));
    return 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSymbolCharDlg, CDialog)
    ON_CBN_SELCHANGE(kFontList, OnFaceChosen)
    ON_CBN_CLOSEUP(kFontList, OnFaceChosen)
    ON_MESSAGE(CCharMapWnd::kPickedMessage, OnGridPicked)
END_MESSAGE_MAP()

CSymbolCharDlg::CSymbolCharDlg(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    m_font.m_strFace = "Symbol";
    m_font.m_strScript = " ";
    m_font.m_nCharSet = SYMBOL_CHARSET;
    m_font.m_nPitchAndFamily = 34;
}

void CSymbolCharDlg::SetFont(const CFontDesc& font, int nCode)
{
    m_font = font;
    m_nChar = nCode;
}

void CSymbolCharDlg::FillFonts()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kFontList));
    if (!pList)
        return;
    pList->ResetContent();
    SymbolFontList list = {pList};
    CClientDC dc(this);
    LOGFONT all = {};
    // DEFAULT_CHARSET with no face name asks for the families of all character sets.
    all.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesEx(dc.GetSafeHdc(), &all, AddSymbolFontFamily, reinterpret_cast<LPARAM>(&list), 0);
    int entry = pList->FindStringExact(-1, m_font.m_strFace);
    // A font that is not installed falls back to Symbol. If that is absent too, entry stays
    // negative and the list ends up with no selection.
    if (entry < 0)
        entry = pList->FindStringExact(-1, "Symbol");
    pList->SetCurSel(entry);
}

BOOL CSymbolCharDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    CRect place;
    if (CPlaceholder::Take(this, kGridPlace, place)) {
        // The grid gets its area, character and font before its window is created, so its first
        // painting can use them.
        m_grid.Setup(place, m_nChar);
        m_grid.SetFontDesc(m_font);
        m_grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kGridPlace);
    }
    FillFonts();
    m_sample.SetSymbol(m_font, static_cast<BYTE>(m_nChar & 0xFF));
    if (CPlaceholder::Take(this, kSamplePlace, place))
        m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kSamplePlace);
    return result;
}

BOOL CSymbolCharDlg::SelectedFont(CFontDesc& font)
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kFontList));
    const int entry = pList ? pList->GetCurSel() : -1;
    if (entry < 0)
        return FALSE;
    CString face;
    pList->GetLBText(entry, face);
    const DWORD_PTR kept = pList->GetItemData(entry);
    font.m_strFace = face;
    font.m_strScript = " ";
    font.m_nCharSet = static_cast<BYTE>(kept & 0xFF);
    font.m_nPitchAndFamily = static_cast<BYTE>((kept >> 8) & 0xFF);
    return TRUE;
}

void CSymbolCharDlg::OnFaceChosen()
{
    CFontDesc font;
    // The descriptor is a local variable, which is enough because SendMessage returns only after
    // the grid has handled it.
    if (SelectedFont(font) && m_grid.GetSafeHwnd())
        m_grid.SendMessage(CCharMapWnd::kSetFontMessage, 0, reinterpret_cast<LPARAM>(&font));
}

void CSymbolCharDlg::TakeGridChoice()
{
    if (m_grid.GetSafeHwnd())
        m_nChar = m_grid.GetSelectedChar();
    // With no face selected, m_font keeps its former value.
    SelectedFont(m_font);
}

LRESULT CSymbolCharDlg::OnGridPicked(WPARAM wParam, LPARAM)
{
    if (wParam != CCharMapWnd::kClicked)
        return 1;
    TakeGridChoice();
    m_sample.SetSymbol(m_font, static_cast<BYTE>(m_nChar & 0xFF));
    if (m_sample.GetSafeHwnd()) {
        // Invalidate only marks the sample; UpdateWindow has it repainted at once.
        m_sample.Invalidate();
        m_sample.UpdateWindow();
    }
    return 1;
}

void CSymbolCharDlg::OnOK()
{
    // Taken again here because the font may have changed since the last click.
    TakeGridChoice();
    CDialog::OnOK();
}
