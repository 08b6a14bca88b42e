#include "platform/mfc/ExceptionMessage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/NativePath.h"

BOOL CopyExceptionMessage(LPSTR error, UINT maxError, LPCSTR text, LPCSTR fileName)
{
    if (error == nullptr || maxError == 0)
        return FALSE;
    std::string message = text;
    const std::string::size_type insert = message.find("%1");
    if (insert != std::string::npos) {
        // The message is program text; the name the system's bytes.
        const std::string name = (fileName && *fileName) ? DisplayPath(fileName) : "an unnamed file";
        message.replace(insert, 2, name);
    }
    const size_t length = std::min<size_t>(message.size(), maxError - 1);
    std::memcpy(error, message.data(), length);
    error[length] = '\0';
    return TRUE;
}
