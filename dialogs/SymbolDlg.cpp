/*
 * Shows the characters of a symbol font and sends picked ones to the parent view while staying
 * open. The character code comes from the grid and the font from the combo box, so each change of
 * face is passed on to the grid to keep the two in step. TakeSelectedFont gathers both into
 * m_nCode and m_font, which SendCharToView then passes to the view.
 */
#include "dialogs/SymbolDlg.h"

#include "dialogs/Placeholder.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CSymbolDlg, CDialog)
    ON_CBN_SELCHANGE(kFontList, OnFontSelChange)
    ON_CBN_CLOSEUP(kFontList, OnFontCloseUp)
    ON_CBN_KILLFOCUS(kFontList, OnFontKillFocus)
    ON_BN_CLICKED(kInsertButton, OnInsert)
    ON_MESSAGE(CCharMapWnd::kPickedMessage, OnMapNotify)
END_MESSAGE_MAP()

CSymbolDlg::CSymbolDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_font("Symbol", " ", SYMBOL_CHARSET, VARIABLE_PITCH | FF_SWISS, 0)
{
    // Measured in the constructor because Windows asks for the item height of a fixed-height
    // owner-drawn combo box while creating it, which is before OnInitDialog runs.
    m_dialogFontSize = MeasureDialogFont();
    // The font list's owner-drawn entries are as tall as a line of the dialog's font.
    CFontNameCombo::SetSharedItemHeight(m_dialogFontSize.cy);
}

CSize CSymbolDlg::MeasureDialogFont()
{
    // Stays 0 by 0 when the screen or its metrics cannot be had.
    CSize size(0, 0);
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr)
        return size;
    // The previous font must be selected back before the DC is released. The stock font belongs to
    // the system and is not deleted.
    HGDIOBJ old = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC metrics = {};
    if (::GetTextMetrics(screen, &metrics))
        size = CSize(metrics.tmAveCharWidth, metrics.tmHeight);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return size;
}

void CSymbolDlg::SetSymbolFont(CFontDesc font, int nCode)
{
    m_font = font;
    m_nCode = nCode;
}

BOOL CSymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect place;
    if (CPlaceholder::Take(this, kMapPlace, place)) {
        // Area, character and font are in place before the grid's window exists, ready for its
        // first painting.
        m_charMap.Setup(place, m_nCode);
        m_charMap.SetFontDesc(m_font);
        m_charMap.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kMapPlace);
    }
    // The combo box object must be attached to the template's control before the calls below can
    // reach the list.
    m_fontCombo.SubclassDlgItem(kFontList, this);
    m_fontCombo.LimitText(CFontNameCombo::kFaceLimit);
    // Without a printer the faces come from the screen.
    if (CWinApp* pApp = AfxGetApp())
        pApp->CreatePrinterDC(m_printerDC);
    m_fontCombo.FillFonts(&m_printerDC, SYMBOL_CHARSET);
    m_fontCombo.SelectFaceOrSymbol(m_font.m_strFace);
    m_sample.SetSymbol(m_font, static_cast<BYTE>(m_nCode));
    if (CPlaceholder::Take(this, kSamplePlace, place))
        m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kSamplePlace);
    return TRUE;
}

// ---- The font list ------------------------------------------------------------------------------

void CSymbolDlg::SendFontToMap(const CFontDesc* pFont)
{
    if (pFont != nullptr && m_charMap.GetSafeHwnd() != nullptr)
        m_charMap.SendMessage(CCharMapWnd::kSetFontMessage, 0, reinterpret_cast<LPARAM>(pFont));
}

void CSymbolDlg::OnFontSelChange()
{
    const int selected = m_fontCombo.GetCurSel();
    // Each entry's item data is read as a pointer to its CFontDesc, so entries have to be added
    // with one.
    if (selected >= 0)
        SendFontToMap(static_cast<const CFontDesc*>(m_fontCombo.GetItemDataPtr(selected)));
}

void CSymbolDlg::OnFontCloseUp()
{
    // Closing the list sends the selected font again, even if the selection did not change.
    OnFontSelChange();
}

void CSymbolDlg::OnFontKillFocus()
{
    // Handles a face typed instead of chosen. SelectFace may replace the text, so it is read a
    // second time, and only an exact match with an entry changes the grid's font.
    CString face;
    m_fontCombo.GetFaceText(face);
    // An empty text is the prefix of every face: leaving the list without a face in it keeps
    // the font the grid shows.
    if (face.IsEmpty())
        return;
    m_fontCombo.SelectFace(face, FALSE);
    m_fontCombo.GetFaceText(face);
    if (face.IsEmpty())
        return;
    const int found = m_fontCombo.FindStringExact(-1, face);
    if (found >= 0)
        SendFontToMap(static_cast<const CFontDesc*>(m_fontCombo.GetItemDataPtr(found)));
}

// ---- Picking and inserting ----------------------------------------------------------------------

void CSymbolDlg::TakeSelectedFont()
{
    m_nCode = m_charMap.GetSelectedChar();
    m_fontCombo.GetSelFontDesc(m_font);
}

void CSymbolDlg::SendCharToView()
{
    // The view copies the descriptor before it returns; the dialog keeps its own.
    if (CWnd* pView = TargetView())
        pView->SendMessage(kInsertCharMessage, static_cast<WPARAM>(m_nCode), reinterpret_cast<LPARAM>(&m_font));
}

void CSymbolDlg::OnInsert()
{
    // Reads the grid and the list afresh, so Insert also works when no character was clicked since
    // the font changed.
    TakeSelectedFont();
    SendCharToView();
}

LRESULT CSymbolDlg::OnMapNotify(WPARAM wParam, LPARAM)
{
    if (wParam == CCharMapWnd::kClicked) {
        TakeSelectedFont();
        // The sample takes only the low byte: code 300 would be shown as 300 - 256 = 44, while
        // m_nCode keeps 300.
        m_sample.SetSymbol(m_font, static_cast<BYTE>(m_nCode));
        if (m_sample.GetSafeHwnd() != nullptr)
            m_sample.Invalidate(TRUE);
        // After a click, Enter inserts the character.
        SendMessage(DM_SETDEFID, kInsertButton);
    } else if (wParam == CCharMapWnd::kDoubleClicked) {
        TakeSelectedFont();
        SendCharToView();
        // The character has already gone in, so Enter now closes the dialog instead of inserting
        // it twice.
        SendMessage(DM_SETDEFID, IDCANCEL);
    }
    return 1;
}
