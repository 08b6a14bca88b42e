/*
 * Moves PDF export settings through the dialog's controls and back. SetSettings keeps the whole
 * record in m_settings and copies the six options into members that the data exchange ties to the
 * controls. GetSettings starts from m_settings and lays the members over it, so settings without a
 * control here survive, and so do the marks and bleeds, which go straight into m_settings.
 */
#include "dialogs/PdfExportOptionsDlg.h"

#include "dialogs/MarksBleedsDlg.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/DialogDataExchange.h"

BEGIN_MESSAGE_MAP(CPdfExportOptionsDlg, CDialog)
    ON_CBN_SELCHANGE(kCompressionCombo, OnSelchangeCompressionType)
    ON_BN_CLICKED(kEditMarksButton, OnEditMarksAndBleeds)
END_MESSAGE_MAP()

CPdfExportOptionsDlg::CPdfExportOptionsDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

void CPdfExportOptionsDlg::SetSettings(const PdfExportSettings& settings)
{
    m_settings = settings;
    m_nCompressionType = settings.bitmapCompression;
    m_nImageQuality = settings.ClampedQuality();
    m_nTarget = settings.target;
    m_bCompressTextAndLineArt = settings.compressTextAndLineArt;
    m_bEmbedAllFonts = settings.embedAllFonts;
    m_bIncludeMarksAndBleeds = settings.includeMarksAndBleeds;
}

PdfExportSettings CPdfExportOptionsDlg::GetSettings() const
{
    PdfExportSettings settings = m_settings;
    settings.bitmapCompression = m_nCompressionType;
    settings.bitmapQuality = m_nImageQuality;
    // ClampedQuality works on the record's own bitmapQuality, so the raw number is stored first: a
    // typed 150 comes out as 100.
    settings.bitmapQuality = settings.ClampedQuality();
    settings.target = m_nTarget;
    settings.compressTextAndLineArt = m_bCompressTextAndLineArt;
    settings.embedAllFonts = m_bEmbedAllFonts;
    settings.includeMarksAndBleeds = m_bIncludeMarksAndBleeds;
    return settings;
}

BOOL CPdfExportOptionsDlg::OnInitDialog()
{
    // An entry's index is the setting's value (None 0, JPEG 1; Web 0, Print 1), so the order
    // matters. The lists are filled before CDialog::OnInitDialog, whose data exchange selects by
    // index.
    for (const char* name : {"None", "JPEG"})
        SendDlgItemMessage(kCompressionCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    for (const char* name : {"Web", "Print"})
        SendDlgItemMessage(kTargetCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    const BOOL result = CDialog::OnInitDialog();
    // The low word is the upper limit and the high word the lower one: the spin runs from 1 to
    // 100.
    SendDlgItemMessage(kQualitySpin, UDM_SETRANGE, 0, MAKELPARAM(100, 1));
    SendDlgItemMessage(kQualitySpin, UDM_SETPOS, 0, MAKELPARAM(m_nImageQuality, 0));
    EnableQuality();
    return result;
}

void CPdfExportOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kCompressionCombo, m_nCompressionType);
    // The range is not checked here; GetSettings clamps the number.
    DDX_Text(pDX, kQualityEdit, m_nImageQuality);
    DDX_CBIndex(pDX, kTargetCombo, m_nTarget);
    DDX_Check(pDX, kCompressTextCheck, m_bCompressTextAndLineArt);
    DDX_Check(pDX, kEmbedFontsCheck, m_bEmbedAllFonts);
    DDX_Check(pDX, kIncludeMarksCheck, m_bIncludeMarksAndBleeds);
}

void CPdfExportOptionsDlg::EnableQuality()
{
    const int sel = static_cast<int>(SendDlgItemMessage(kCompressionCombo, CB_GETCURSEL, 0, 0));
    // Quality applies to JPEG, entry 1. The selection is read from the combo, because
    // m_nCompressionType changes only when data is exchanged.
    if (CWnd* edit = GetDlgItem(kQualityEdit))
        edit->EnableWindow(sel == 1);
}

void CPdfExportOptionsDlg::OnSelchangeCompressionType()
{
    // With nothing selected the combo returns a negative index and the quality edit keeps its
    // state.
    if (SendDlgItemMessage(kCompressionCombo, CB_GETCURSEL, 0, 0) >= 0)
        EnableQuality();
}

void CPdfExportOptionsDlg::OnEditMarksAndBleeds()
{
    CMarksBleedsDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    m_settings.markMeasurements[0] = dialog.m_nWeight;
    m_settings.markMeasurements[1] = dialog.m_nOffset;
    // The length of the marks is a constant; the dialog supplies the weight and the offset.
    // Confirming does not tick the check box that includes the marks.
    m_settings.markMeasurements[2] = PdfExportSettings::kMarkLength;
    m_settings.bleed = dialog.m_bleed;
}
