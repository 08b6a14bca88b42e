// Text > Bullets... and the Bullet Lists button of a paragraph style: one of four bullet
// presets, and where the bullet stands and where the text begins. The dialog edits a copy of
// the paragraph format; the caller takes it after IDOK (OK or None).
#pragma once

#include "dialogs/BulletGridWnd.h"
#include "dialogs/BulletSampleWnd.h"
#include "dialogs/ListFormatDlg.h"

class CBulletDlg : public CListFormatDlg {
public:
    static constexpr UINT kTemplateId = 326;
    static constexpr int kGridPlace = 1247;
    static constexpr int kFontButton = 1248;
    static constexpr int kBulletButton = 1249;
    static constexpr int kBulletSpin = 1250;
    static constexpr int kTextEdit = 1251;
    static constexpr int kTextSpin = 1252;
    static constexpr int kSamplePlace = 1253;
    static constexpr int kBulletEdit = 1254;
    static constexpr int kBulletUnit = 1474;
    static constexpr int kTextUnit = 1475;
    static constexpr int kNoneButton = 1106;

    explicit CBulletDlg(CWnd* pParent = nullptr);

    CBulletGridWnd m_bulletGrid;
    CBulletSampleWnd m_bulletSample;

protected:
    // The selected preset's character and face from the symbol character picker.
    void OnBullet();
    void TakeChosenFont(const LOGFONT& font, COLORREF colour) override;
    DECLARE_MESSAGE_MAP()
};
