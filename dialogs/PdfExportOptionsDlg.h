// Asks how a PDF export is written: bitmap compression and JPEG quality, compression of text
// and line art, font embedding, printer's marks and bleeds (edited through the Marks and
// Bleeds dialog), and the target.
#pragma once

#include "export/PdfExportSettings.h"
#include "platform/ui/Dialog.h"

class CDataExchange;

class CPdfExportOptionsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 470;
    static constexpr int kCompressionCombo = 1642;
    static constexpr int kQualitySpin = 1643;
    static constexpr int kTargetCombo = 1644;
    static constexpr int kQualityEdit = 1645;
    static constexpr int kCompressTextCheck = 1647;
    static constexpr int kEmbedFontsCheck = 1649;
    static constexpr int kEditMarksButton = 1659;
    static constexpr int kIncludeMarksCheck = 1660;

    explicit CPdfExportOptionsDlg(CWnd* pParent = nullptr);

    // The six options in; after OK the options out, and the marks when they were confirmed.
    void SetSettings(const PdfExportSettings& settings);
    // The settings with this dialog's choices; the quality clamped to 1..100.
    PdfExportSettings GetSettings() const;

    int m_nCompressionType = 0;
    int m_nImageQuality = PdfExportSettings::kDefaultQuality;
    int m_nTarget = 0;
    int m_bCompressTextAndLineArt = 0;
    int m_bEmbedAllFonts = 0;
    int m_bIncludeMarksAndBleeds = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeCompressionType();
    void OnEditMarksAndBleeds();
    void EnableQuality();

    PdfExportSettings m_settings;

    DECLARE_MESSAGE_MAP()
};
