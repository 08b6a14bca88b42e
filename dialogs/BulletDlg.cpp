#include "dialogs/BulletDlg.h"

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const CListFormatDlg::Controls kBulletControls = {
    CBulletDlg::kGridPlace, CBulletDlg::kSamplePlace, CBulletDlg::kBulletEdit, CBulletDlg::kBulletSpin,
    CBulletDlg::kBulletUnit, CBulletDlg::kTextEdit,   CBulletDlg::kTextSpin,   CBulletDlg::kTextUnit,
    "Bullet indent is limited from %d to %d"};

}  // namespace

BEGIN_MESSAGE_MAP(CBulletDlg, CListFormatDlg)
    ON_BN_CLICKED(kNoneButton, OnNone)
    ON_CONTROL_RANGE(EN_CHANGE, kTextEdit, kBulletEdit, OnIndentTextChange)
END_MESSAGE_MAP()

CBulletDlg::CBulletDlg(CWnd* pParent)
    : CListFormatDlg(kTemplateId, CTextDialogServices::kBullets, m_bulletGrid, m_bulletSample, kBulletControls,
                     pParent)
{
    LoadGridPresets();
}
