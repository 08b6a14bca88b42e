#include "platform/mfc/StringArray.h"

#include "platform/mfc/Archive.h"

// The template's Serialize writes the count and then each CString, the framework's layout.
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
