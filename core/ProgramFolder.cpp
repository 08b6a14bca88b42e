/*
 * Wraps the platform layer's executable folder in a CString at each call.
 */
#include "core/ProgramFolder.h"

#include "platform/win/FileSystem.h"

CString GetProgramFolder()
{
    return CString(GetExecutableFolder());
}
