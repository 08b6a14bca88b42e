// A child window showing one character of a font, two thirds of its height: the preview of the
// Symbol dialog and the symbol character picker.
#pragma once

#include "platform/ui/Wnd.h"
#include "text/services/FontDesc.h"

class CSymbolSampleWnd : public CWnd {
public:
    CSymbolSampleWnd() = default;

    void SetSymbol(CFontDesc font, BYTE nChar);

    CFontDesc m_font;
    BYTE m_nChar = 32;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
