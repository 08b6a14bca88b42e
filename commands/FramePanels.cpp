/*
 * Keeps one registered pointer, which it does not own, and asks IsFrameRunning anew at each Find.
 */
#include "commands/FramePanels.h"

namespace {
CFramePanels* s_pFramePanels = nullptr;
}

void CFramePanels::Register(CFramePanels* pPanels)
{
    s_pFramePanels = pPanels;
}

CFramePanels* CFramePanels::Find()
{
    return s_pFramePanels && s_pFramePanels->IsFrameRunning() ? s_pFramePanels : nullptr;
}
