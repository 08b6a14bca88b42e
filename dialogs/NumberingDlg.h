// Text > Numbering... and the Numbered Lists button of a paragraph style: one of four numbering
// presets with its style, first number and the characters around the number, and where the
// number stands and where the text begins. The caller takes the copy after IDOK (OK or None).
#pragma once

#include "dialogs/ListFormatDlg.h"
#include "dialogs/NumberingGridWnd.h"
#include "dialogs/NumberingSampleWnd.h"

class CNumberingDlg : public CListFormatDlg {
public:
    static constexpr UINT kTemplateId = 327;
    static constexpr int kStyleList = 1255;
    static constexpr int kSuffixEdit = 1257;
    static constexpr int kNumberEdit = 1258;
    static constexpr int kNumberSpin = 1259;
    static constexpr int kTextEdit = 1260;
    static constexpr int kTextSpin = 1261;
    static constexpr int kGridPlace = 1262;
    static constexpr int kSamplePlace = 1263;
    static constexpr int kStartEdit = 1264;
    static constexpr int kStartSpin = 1265;
    static constexpr int kPrefixEdit = 1266;
    static constexpr int kFontButton = 1267;
    static constexpr int kNoneButton = 1268;
    static constexpr int kNumberUnit = 1478;
    static constexpr int kTextUnit = 1479;
    static constexpr int kStyleCount = 5;

    explicit CNumberingDlg(CWnd* pParent = nullptr);

    CNumberingGridWnd m_numberGrid;
    CNumberingSampleWnd m_numberSample;
    int m_nLowestStart = 0;
    int m_nHighestStart = 0;

protected:
    BOOL OnInitDialog() override;
    void TakeListControls() override;
    void TakeStartNumber() override;
    void ShowPresetControls() override;
    void OnOtherSpin(int nId, int nPos) override;
    void TakeChosenFont(const LOGFONT& font, COLORREF colour) override;

    void OnStyleChange();
    void OnStartChange();
    void OnPrefixChange();
    void OnSuffixChange();
    DECLARE_MESSAGE_MAP()

private:
    void ShowStart();
    void SetStartRange();
    void TakeAffix(int nEdit, char (&affix)[4]);
    int ParsedStart();
};
