/*
 * Lists one folder's entries of a chosen kind. ListFolder resets the state and calls ScanFolder,
 * which collects the matching names, sorts them and stores them with the folder in front.
 */
#include "dialogs/FolderScan.h"

#include <algorithm>
#include <strings.h>
#include <vector>

#include "platform/win/FileSystem.h"

CString CFolderScan::LastComponent(const CString& path)
{
    // ReverseFind gives -1 for a separator that is missing, so a path with neither comes back
    // whole from Mid(0). In "a/b\c.sym" the larger index is 3, and the result is "c.sym".
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return path.Mid(slash + 1);
}

// No dot is asked for: "treesym" passes as well as "tree.Sym".
BOOL CFolderScan::IsSymbolFileName(const CString& name)
{
    if (name.GetLength() < 3)
        return FALSE;
    CString tail = name.Right(3);
    tail.MakeUpper();
    return tail == "SYM";
}

void CFolderScan::ListFolder(LPCSTR path, BOOL bNoScan, Kind kind)
{
    m_paths.RemoveAll();
    m_nCurrent = -1;
    m_strFolder = path != nullptr ? path : "";
    if (!bNoScan)
        ScanFolder(kind);
}

void CFolderScan::ScanFolder(Kind kind)
{
    WIN32_FIND_DATA found = {};
    HANDLE find = ::FindFirstFile(m_strFolder + "/*.*", &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    std::vector<CString> names;
    do {
        const CString name(found.cFileName);
        const BOOL bFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // The length test drops "." and "..", and with them any folder whose name has one or two
        // characters.
        const BOOL bTaken = kind == kFolders ? bFolder && name.GetLength() > 2
                                             : !bFolder && (kind == kAllFiles || IsSymbolFileName(name));
        if (bTaken)
            names.push_back(name);
    } while (::FindNextFile(find, &found));
    ::FindClose(find);
    // Listed in name order, as the system the library was made on lists a folder.
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return strcasecmp(a.GetString(), b.GetString()) < 0; });
    for (const CString& name : names)
        m_paths.Add(m_strFolder + "/" + name);
}
