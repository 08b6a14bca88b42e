// What a text object's keyboard and edit steps ask of the view beyond its invalidation.
#include "commands/TelvaView.h"

#include "platform/ui/WindowApi.h"

void CTelvaView::Beep()
{
    ::MessageBeep(static_cast<UINT>(-1));
}
