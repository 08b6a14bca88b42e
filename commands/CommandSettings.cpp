/*
 * Keeps one settings pointer without owning it; registering again replaces it, and registering
 * null clears it.
 */
#include "commands/CommandSettings.h"

namespace {
CCommandSettings* s_pCommandSettings = nullptr;
}

void CCommandSettings::Register(CCommandSettings* pSettings)
{
    s_pCommandSettings = pSettings;
}

CCommandSettings* CCommandSettings::Find()
{
    return s_pCommandSettings && s_pCommandSettings->IsApplicationRunning() ? s_pCommandSettings : nullptr;
}
