#include "platform/mfc/StringList.h"

#include "platform/mfc/Archive.h"

// The template's Serialize writes the count and then each CString, the framework's layout.
IMPLEMENT_SERIAL(CStringList, CObject, 0)
