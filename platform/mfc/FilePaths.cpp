#include "platform/mfc/FilePaths.h"

#include <sys/stat.h>

#include <string>

#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

CString AfxFullPath(LPCSTR lpszFileIn)
{
    if (lpszFileIn == nullptr || *lpszFileIn == '\0')
        return CString();
    DWORD needed = ::GetFullPathName(lpszFileIn, 0, nullptr, nullptr);
    if (needed == 0)
        return CString(lpszFileIn);
    CString full;
    DWORD length = ::GetFullPathName(lpszFileIn, needed, full.GetBuffer(static_cast<int>(needed)), nullptr);
    full.ReleaseBuffer(length < needed ? static_cast<int>(length) : 0);
    return full;
}

BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2)
{
    const CString first = AfxFullPath(lpszPath1);
    const CString second = AfxFullPath(lpszPath2);
    if (first.IsEmpty() || second.IsEmpty())
        return FALSE;
    if (first == second)
        return TRUE;
    struct stat a, b;
    return ::stat(NativePath(first).c_str(), &a) == 0 && ::stat(NativePath(second).c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

CString AfxGetFileTitle(LPCSTR lpszPathName)
{
    const std::string path = lpszPathName != nullptr ? lpszPathName : "";
    const std::string::size_type slash = path.find_last_of("/\\");
    return CString(slash == std::string::npos ? path : path.substr(slash + 1));
}
