// The base answers of the find and word-count queries: an object without text has nothing to
// search and no words to name.
#include "model/TelvaObj.h"

BOOL CTelvaObj::ContainsFindText(LPCSTR /*text*/, BOOL /*bMatchCase*/)
{
    return FALSE;
}

void CTelvaObj::GetWordCountLabel(CString& label)
{
    label.Empty();
}
