// A block of plain text painted word-wrapped on white, in "Arial": it takes over the painting of
// a dialog's control (the notice text, the tip of the day) and shows the text it is given.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/Wnd.h"
#include "text/services/FontDesc.h"

class CTextPanelWnd : public CWnd {
public:
    CTextPanelWnd();

    // The owner invalidates the panel afterwards to show the new text.
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetText() const { return m_strText; }

    CFontDesc m_font;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    LOGFONT PanelFont() const;

    CString m_strText;
};
