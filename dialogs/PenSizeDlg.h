// Asks for the outline width of a line or a rectangle, in twips.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CPenSizeDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 103;
    static constexpr int kPenSizeEdit = 1000;
    // An outline wider than the longest page side can only be a typing mistake; it would also
    // carry the shape's bounds far off the pasteboard.
    static const UINT kMaxPenSize;

    explicit CPenSizeDlg(CWnd* pParent = nullptr);

    UINT m_nPenSize;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
