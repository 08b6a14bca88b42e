/*
 * Collects the envelope's edit mode, mapping mode and keep-line flag from the controls into
 * m_settings, in that order, and sends them to the window that m_target names. SetModes works the
 * other way, from given modes to the controls.
 */
#include "effects/EnvelopeDlg.h"

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

CEnvelopeDlg* CEnvelopeDlg::s_pInstance = nullptr;

BEGIN_MESSAGE_MAP(CEnvelopeDlg, CDialog)
    ON_BN_CLICKED(CEnvelopeDlg::kAddNewButton, OnAddNew)
    ON_CBN_SELCHANGE(CEnvelopeDlg::kEditModeList, OnSelchangeEditMode)
    ON_CBN_SELCHANGE(CEnvelopeDlg::kMappingList, OnSelchangeMapping)
    ON_BN_CLICKED(CEnvelopeDlg::kKeepLineBox, OnKeepLine)
    ON_COMMAND(CEnvelopeDlg::kApplyCommand, OnApplyCommand)
END_MESSAGE_MAP()

CEnvelopeDlg::CEnvelopeDlg(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    s_pInstance = this;
}

CEnvelopeDlg::~CEnvelopeDlg()
{
    // A newer dialog may have taken over the pointer; destroying an older one must not clear it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

BOOL CEnvelopeDlg::Create()
{
    return CDialog::Create(kTemplateId, nullptr);
}

void CEnvelopeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kKeepLineBox, m_keepLine);
    DDX_Control(pDX, kAddNewButton, m_addNew);
    DDX_Control(pDX, kEditModeList, m_editMode);
    DDX_Control(pDX, kMappingList, m_mapping);
}

BOOL CEnvelopeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list filler has to be set before the window is created. List positions serve directly as
    // mode numbers, so the entries must be in mode order.
    if (m_fillList) {
        m_fillList(&m_editMode, 2);
        m_fillList(&m_mapping, 3);
    }
    return TRUE;
}

void CEnvelopeDlg::SetModes(WORD nEditMode, WORD nMapMode, WORD nKeepLines)
{
    m_settings[0] = nEditMode;
    m_settings[1] = nMapMode;
    m_settings[2] = nKeepLines ? 1 : 0;
    // The settings are kept even without a window. Selecting by code raises no change
    // notification, so this does not trigger Apply.
    if (!::IsWindow(m_hWnd))
        return;
    m_mapping.SetCurSel(nMapMode);
    m_editMode.SetCurSel(nEditMode);
    m_keepLine.SetCheck(m_settings[2]);
}

void CEnvelopeDlg::ReadControls()
{
    const int edit = m_editMode.GetCurSel();
    const int mapping = m_mapping.GetCurSel();
    // Without a selection the index is negative, and the previous setting stays.
    if (edit >= 0)
        m_settings[0] = static_cast<WORD>(edit);
    if (mapping >= 0)
        m_settings[1] = static_cast<WORD>(mapping);
    m_settings[2] = m_keepLine.GetCheck() == 1 ? 1 : 0;
}

void CEnvelopeDlg::Send(WPARAM nCode, LPARAM lParam)
{
    CWnd* pTarget = m_target ? m_target() : nullptr;
    // SendMessage returns only after the receiver has handled the message, so it can read
    // m_settings through the pointer. Without a target the message is dropped.
    if (pTarget)
        pTarget->SendMessage(kMessage, nCode, lParam);
}

void CEnvelopeDlg::Apply()
{
    ReadControls();
    Send(kApply, reinterpret_cast<LPARAM>(m_settings));
}

void CEnvelopeDlg::OnAddNew()
{
    UpdateData(TRUE);
    ReadControls();
    Send(kAddNew, reinterpret_cast<LPARAM>(m_settings));
}

void CEnvelopeDlg::OnSelchangeEditMode()
{
    if (m_editMode.GetCurSel() >= 0)
        m_settings[0] = static_cast<WORD>(m_editMode.GetCurSel());
    // The enable message goes out before the new settings.
    Send(kEnable, 0);
    Apply();
}

void CEnvelopeDlg::OnSelchangeMapping()
{
    if (m_mapping.GetCurSel() >= 0)
        m_settings[1] = static_cast<WORD>(m_mapping.GetCurSel());
    Send(kEnable, 0);
    Apply();
}

void CEnvelopeDlg::OnKeepLine()
{
    Apply();
}

void CEnvelopeDlg::OnApplyCommand()
{
    Apply();
}

void CEnvelopeDlg::OnOK()
{
    // Applies and leaves the dialog open, since the base class handler is not called.
    Apply();
}

void CEnvelopeDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
