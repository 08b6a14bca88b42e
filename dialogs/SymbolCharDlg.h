// Bullet... of the Bullet dialog: a character picked from the grid of a font chosen from the
// installed fonts, shown enlarged. The caller sets the font and code before DoModal and reads
// them after IDOK.
#pragma once

#include "dialogs/CharMapWnd.h"
#include "dialogs/SymbolSampleWnd.h"
#include "platform/ui/Dialog.h"
#include "text/services/FontDesc.h"

class CSymbolCharDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 325;
    static constexpr int kFontList = 1246;
    static constexpr int kGridPlace = 1245;
    static constexpr int kSamplePlace = 1631;
    static constexpr int kFaceLength = 32;

    explicit CSymbolCharDlg(CWnd* pParent = nullptr);

    void SetFont(const CFontDesc& font, int nCode);

    CFontDesc m_font;
    int m_nChar = 0;
    CCharMapWnd m_grid;
    CSymbolSampleWnd m_sample;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFaceChosen();
    LRESULT OnGridPicked(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FillFonts();
    // The descriptor of the list's selected face; FALSE when none is selected.
    BOOL SelectedFont(CFontDesc& font);
    void TakeGridChoice();
};
