// What a text object's keyboard asks of the view beyond the text-editing operations.
#include "commands/TelvaView.h"

#include "platform/ui/WindowApi.h"

void CTelvaView::Beep()
{
    ::MessageBeep(static_cast<UINT>(-1));
}
