/*
 * Supplies the starting settings of a text block, either from a registered object or from a
 * built-in one made on first need. Callers go through Get, then ask the object it returns; a
 * derived class can override each answer.
 */
#include "model/TextBlockDefaults.h"

#include <cstdlib>
#include <cstring>

#include "model/TextFontServices.h"

namespace {

CTextBlockDefaults* s_pTextBlockDefaults = nullptr;

}  // namespace

CTextBlockDefaults::CTextBlockDefaults()
{
    const LOGFONT log = CTextFontServices::Get().GetDefaultLogFont();
    m_builtInChar.mask = CharFormat::kCompleteMask;
    m_builtInChar.size = log.lfHeight;
    // Automatic leading: 1.2 times the character height.
    m_builtInChar.leading = static_cast<LONG>(std::labs(log.lfHeight) * 6 / 5);
    m_builtInChar.charSet = log.lfCharSet;
    m_builtInChar.pitchAndFamily = log.lfPitchAndFamily;
    std::memcpy(m_builtInChar.faceName, log.lfFaceName, sizeof(m_builtInChar.faceName) - 1);
    m_builtInPara.alignment = 1;
    m_builtInPara.lineSpacing = 100;
}

void CTextBlockDefaults::Register(CTextBlockDefaults* pDefaults)
{
    // Keeps the bare pointer without owning it; null brings back the built-in settings.
    s_pTextBlockDefaults = pDefaults;
}

const CTextBlockDefaults& CTextBlockDefaults::Get()
{
    static const CTextBlockDefaults builtIn;
    // Asked on each call, so the answer can change while the same object stays registered.
    if (s_pTextBlockDefaults != nullptr && s_pTextBlockDefaults->HasDefaults())
        return *s_pTextBlockDefaults;
    return builtIn;
}

RECT CTextBlockDefaults::GetDefaultTextInsets() const
{
    return RECT{kBuiltInInset, kBuiltInInset, kBuiltInInset, kBuiltInInset};
}

LONG CTextBlockDefaults::GetDefaultTabSpacing() const { return kBuiltInTabSpacing; }

LONG CTextBlockDefaults::GetDefaultFirstLineHeight() const { return kBuiltInFirstLineHeight; }

const CharFormat& CTextBlockDefaults::GetDefaultCharFormat() const { return m_builtInChar; }

const ParaFormat& CTextBlockDefaults::GetDefaultBlockParaFormat() const { return m_builtInPara; }
