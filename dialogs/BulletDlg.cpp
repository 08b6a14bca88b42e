/*
 * Adapts the general list format dialog to bullets by giving it a bullet grid, a sample window and
 * a table of control ids. The Bullet button takes a character and its face from the symbol picker,
 * while a chosen font comes in through TakeChosenFont; both write to the grid's selected preset.
 */
#include "dialogs/BulletDlg.h"

#include <cstring>

#include "dialogs/FixedText.h"
#include "dialogs/SymbolCharDlg.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// The entries are positional and must follow the field order of CListFormatDlg::Controls.
const CListFormatDlg::Controls kBulletControls = {
    CBulletDlg::kGridPlace, CBulletDlg::kSamplePlace, CBulletDlg::kBulletEdit, CBulletDlg::kBulletSpin,
    CBulletDlg::kBulletUnit, CBulletDlg::kTextEdit,   CBulletDlg::kTextSpin,   CBulletDlg::kTextUnit,
    "Bullet indent is limited from %d to %d", CBulletDlg::kFontButton, "1,2, a, b, A, B, I, II..."};

}  // namespace

// The EN_CHANGE range needs its lower id first: kTextEdit is 1251 and kBulletEdit 1254.
BEGIN_MESSAGE_MAP(CBulletDlg, CListFormatDlg)
    ON_BN_CLICKED(kNoneButton, OnNone)
    ON_BN_CLICKED(kBulletButton, OnBullet)
    ON_BN_CLICKED(kFontButton, OnFont)
    ON_CONTROL_RANGE(EN_CHANGE, kTextEdit, kBulletEdit, OnIndentTextChange)
END_MESSAGE_MAP()

CBulletDlg::CBulletDlg(CWnd* pParent)
    : CListFormatDlg(kTemplateId, CTextDialogServices::kBullets, m_bulletGrid, m_bulletSample, kBulletControls,
                     pParent)
{
    // The base receives the grid and sample by reference before they are constructed, so the
    // presets can be loaded only here, once both exist.
    LoadGridPresets();
}

void CBulletDlg::OnBullet()
{
    const BulletFormat& format = CurrentFormat();
    CFontDesc font;
    // The length is bounded by the array, so a face name that fills it without a terminator is
    // still read correctly.
    font.m_strFace = CString(format.faceName, static_cast<int>(strnlen(format.faceName, sizeof format.faceName)));
    font.m_strScript = " ";
    font.m_nCharSet = format.charSet;
    font.m_nPitchAndFamily = format.pitchAndFamily;
    font.m_nKindFlags = 0;
    CSymbolCharDlg picker(this);
    picker.SetFont(font, format.symbol);
    if (picker.DoModal() != IDOK)
        return;
    // The bullet keeps its size, colour and style; face, set, pitch and character change.
    m_bulletGrid.SetSelectedChar(picker.m_font, static_cast<WORD>(picker.m_nChar));
    UpdateSample();
}

void CBulletDlg::TakeChosenFont(const LOGFONT& font, COLORREF colour)
{
    // Only style, size, colour and face are filled in, because SetSelectedFormat copies just these
    // four.
    BulletFormat chosen;
    chosen.fontStyle = StyleFlagsOfFont(font);
    chosen.size = font.lfHeight;
    chosen.colour = colour;
    CFixedText::Copy(chosen.faceName, sizeof chosen.faceName, font.lfFaceName);
    // The character set stays the preset's: a symbol bullet keeps reading its character there.
    m_bulletGrid.SetSelectedFormat(chosen);
}
