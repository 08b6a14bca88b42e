// One enumerated font face as the font lists, the character maps and the symbol commands pass it
// around: the face, the script the extended enumeration named, the character set, pitch and
// family, and where the face came from.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CFontDesc {
public:
    // Where the face came from; a printer face carries kPrinter with one of the other two.
    static constexpr DWORD kPrinter = 0x100;
    static constexpr DWORD kTrueType = 0x200;
    static constexpr DWORD kDevice = 0x400;

    CFontDesc() : m_strFace("Symbol") {}
    CFontDesc(const CString& face, const CString& script, BYTE nCharSet, BYTE nPitchAndFamily, DWORD nKindFlags)
        : m_strFace(face),
          m_strScript(script),
          m_nCharSet(nCharSet),
          m_nPitchAndFamily(nPitchAndFamily),
          m_nKindFlags(nKindFlags)
    {
    }

    BOOL IsPrinterFont() const { return (m_nKindFlags & kPrinter) != 0; }

    CString m_strFace;
    CString m_strScript;   // empty when the plain enumeration listed the face
    BYTE m_nCharSet = 2;
    BYTE m_nPitchAndFamily = 0x22;
    DWORD m_nKindFlags = 0;
};
