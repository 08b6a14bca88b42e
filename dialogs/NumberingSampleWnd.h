// A child window showing a mock page of three numbered paragraphs in a list format: the
// Numbering dialog's preview.
#pragma once

#include "dialogs/BulletSampleWnd.h"

class CNumberingSampleWnd : public CBulletSampleWnd {
public:
    CNumberingSampleWnd() = default;

    // The indents are in the current measurement unit; the format stays its owner's.
    void SetSample(const BulletFormat* pFormat, double numberIndent, double textIndent);

protected:
    double MinimumGap() const override { return 0.2; }
    int TextWidth() const override { return 288; }
    CString MarkerText(int nParagraph) const override;
};
