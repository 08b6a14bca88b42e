// A child window showing up to 20 characters in a character format on a base line that stops at
// both ends of the text: the Select Font dialog's preview.
#pragma once

#include "core/CharFormat.h"
#include "platform/mfc/String.h"
#include "platform/ui/Wnd.h"

class CFontSampleWnd : public CWnd {
public:
    static constexpr int kMaxSampleLength = 20;

    CFontSampleWnd() = default;

    // The text is cut at its first carriage return, then to 20 characters.
    void SetSample(const CharFormat* pFormat, CString text);
    void SetFormat(const CharFormat* pFormat);

    CharFormat m_format;
    CString m_strText;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
