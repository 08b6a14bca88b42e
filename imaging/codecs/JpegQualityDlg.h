// The JPEG Quality dialog: asks for the quality of every JPEG file written, 1 to 100.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CJpegQualityDlg : public CDialog {
public:
    // The template and its controls, as the program's resource script numbers them.
    enum { IDD = 358 };
    static constexpr int kQualityEdit = 1324;
    static constexpr int kQualitySpin = 1325;
    static constexpr int kMinQuality = 1;
    static constexpr int kMaxQuality = 100;

    explicit CJpegQualityDlg(int nQuality, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_nQuality;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
