// A child window showing a mock page of three numbered paragraphs in a list format: the
// Numbering dialog's preview.
#pragma once

#include "dialogs/BulletSampleWnd.h"

class CNumberingSampleWnd : public CBulletSampleWnd {
public:
    CNumberingSampleWnd() = default;

protected:
    double MinimumGap() const override { return 0.2; }
    int TextWidth() const override { return 288; }
    CString MarkerText(int nParagraph) const override;
};
