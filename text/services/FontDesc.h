// One font as the font and symbol dialogs pass it around: face and style names, character set,
// pitch and family, and the font type the enumeration gave with a second value copied alongside.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CFontDesc {
public:
    CFontDesc() : m_strFace("Symbol"), m_strStyle(" ") {}

    CString m_strFace;
    CString m_strStyle;
    BYTE m_nCharSet = 2;
    BYTE m_nPitchAndFamily = 34;
    int m_nFontType = 0;
    int m_nExtra = 0;
};
