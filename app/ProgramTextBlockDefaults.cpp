/*
 * Reads the insets, tab spacing, line height and formats for text blocks from the application
 * object. HasDefaults() must be TRUE first, because the getters dereference the application
 * untested, even the one with a fallback value.
 */
#include "app/ProgramTextBlockDefaults.h"

#include "app/TelvaApp.h"

namespace {

CProgramTextBlockDefaults s_textBlockDefaults;
const bool s_textBlockDefaultsRegistered = (CTextBlockDefaults::Register(&s_textBlockDefaults), true);

const CTelvaApp* TextBlockApplication()
{
    return dynamic_cast<const CTelvaApp*>(AfxGetApp());
}

}  // namespace

BOOL CProgramTextBlockDefaults::HasDefaults() const
{
    return TextBlockApplication() != nullptr;
}

RECT CProgramTextBlockDefaults::GetDefaultTextInsets() const
{
    return TextBlockApplication()->m_defaultTextInsets;
}

LONG CProgramTextBlockDefaults::GetDefaultTabSpacing() const
{
    // The same field gives new stories their tab interval, so blocks and stories agree.
    return TextBlockApplication()->m_defaultTabInterval;
}

LONG CProgramTextBlockDefaults::GetDefaultFirstLineHeight() const
{
    // Before the screen's font has been measured the built-in height stands in.
    const int height = TextBlockApplication()->m_defaultFontHeight;
    // A height of 15 is returned as 15, while 0 or less gives the base class's value.
    return height > 0 ? height : CTextBlockDefaults::GetDefaultFirstLineHeight();
}

const CharFormat& CProgramTextBlockDefaults::GetDefaultCharFormat() const
{
    return TextBlockApplication()->m_defaultCharFormat;
}

const ParaFormat& CProgramTextBlockDefaults::GetDefaultBlockParaFormat() const
{
    return TextBlockApplication()->m_defaultParaFormat;
}
