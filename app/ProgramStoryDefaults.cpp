/*
 * Reads the text defaults for new stories from the application object. HasDefaults() must be TRUE
 * before a getter is called, since the getters dereference the application untested.
 */
#include "app/ProgramStoryDefaults.h"

#include "app/TelvaApp.h"

namespace {

CProgramStoryDefaults s_storyDefaults;
const bool s_storyDefaultsRegistered = (CStoryDefaults::Register(&s_storyDefaults), true);

const CTelvaApp* Application()
{
    return dynamic_cast<const CTelvaApp*>(AfxGetApp());
}

}  // namespace

BOOL CProgramStoryDefaults::HasDefaults() const
{
    return Application() != nullptr;
}

LONG CProgramStoryDefaults::GetDefaultTabInterval() const
{
    return Application()->m_defaultTabInterval;
}

const CharFormat& CProgramStoryDefaults::GetDefaultCharFormat() const
{
    // The reference is to the application's own field, so a later SetCurrentTextFormats() shows
    // through it.
    return Application()->m_defaultCharFormat;
}

const ParaFormat& CProgramStoryDefaults::GetDefaultParaFormat() const
{
    return Application()->m_defaultParaFormat;
}

const CharFormat& CProgramStoryDefaults::GetCurrentCharFormat() const
{
    // Read from a different field than the default format, one that SetCurrentTextFormats() does
    // not write.
    return Application()->m_baseCharFormat;
}
