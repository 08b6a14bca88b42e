// Text > Insert Symbol...: a character picked from the grid of a symbol font, inserted in that
// font into the text the view that opened it is editing. Inserting leaves the dialog open, so that
// several characters can go in one after another; Close ends it.
#pragma once

#include "dialogs/CharMapWnd.h"
#include "dialogs/FontNameCombo.h"
#include "dialogs/SymbolSampleWnd.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/Size.h"
#include "platform/ui/Dialog.h"
#include "text/services/FontDesc.h"

class CSymbolDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 387;
    static constexpr int kFontList = 1409;
    static constexpr int kInsertButton = 1410;
    static constexpr int kMapPlace = 1411;
    static constexpr int kSamplePlace = 1412;
    // To the view: wParam the character code, lParam the CFontDesc it is to be set in.
    static constexpr UINT kInsertCharMessage = WM_USER + 64;

    explicit CSymbolDlg(CWnd* pParent = nullptr);

    // The font and character the dialog opens on; called before DoModal.
    void SetSymbolFont(CFontDesc font, int nCode);

    CDC m_printerDC;
    CSize m_dialogFontSize;
    CFontNameCombo m_fontCombo;
    CCharMapWnd m_charMap;
    CFontDesc m_font;
    int m_nCode = 0;
    CSymbolSampleWnd m_sample;

protected:
    BOOL OnInitDialog() override;
    void OnFontSelChange();
    void OnFontCloseUp();
    void OnFontKillFocus();
    void OnInsert();
    LRESULT OnMapNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The average width and the height of the dialogs' font on the screen.
    static CSize MeasureDialogFont();
    // The view that opened the dialog, which the picked characters go to.
    CWnd* TargetView() const { return m_pParentWnd; }
    void SendFontToMap(const CFontDesc* pFont);
    void TakeSelectedFont();
    void SendCharToView();
};
