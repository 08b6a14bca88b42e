// A child window showing a mock page of three bulleted paragraphs in a list format, with its
// bullet and text indents: the Bullet dialog's preview. The format stays its owner's.
#pragma once

#include "platform/ui/Wnd.h"

struct BulletFormat;

class CBulletSampleWnd : public CWnd {
public:
    CBulletSampleWnd() = default;

    // The indents are in the current measurement unit.
    void SetSample(const BulletFormat* pFormat, double bulletIndent, double textIndent);

    const BulletFormat* m_pFormat = nullptr;
    double m_bulletIndent = 0.0;
    double m_textIndent = 0.0;

protected:
    // What the numbered form changes: the smallest gap in units, the text box width, the texts.
    virtual double MinimumGap() const { return 1.0 / 12.0; }
    virtual int TextWidth() const { return 120; }
    virtual CString MarkerText(int nParagraph) const;

    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
