#include "app/ProgramStoryDefaults.h"

#include "app/TelvaApp.h"

namespace {

CProgramStoryDefaults s_defaults;
const bool s_registered = (CStoryDefaults::Register(&s_defaults), true);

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
    return Application()->m_defaultCharFormat;
}

const ParaFormat& CProgramStoryDefaults::GetDefaultParaFormat() const
{
    return Application()->m_defaultParaFormat;
}
