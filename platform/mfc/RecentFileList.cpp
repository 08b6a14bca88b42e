/*
 * Keeps a fixed number of path slots, newest first, and turns them into menu text. Add and Remove
 * rearrange the slots without changing their count, so empty names gather at the end. ReadList
 * fills the slots from a CProfile and WriteList puts them back; neither Add nor Remove saves
 * anything, so a change reaches the profile only when WriteList runs. GetDisplayName leaves the
 * stored path as it is and shortens a display copy through AbbreviateName.
 */
#include "platform/mfc/RecentFileList.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/mfc/Profile.h"
#include "platform/win/NativePath.h"

namespace {

// The result is empty when getcwd fails, for instance because the folder's name does not fit in
// the buffer; callers test for that.
std::string CurrentFolder()
{
    std::string folder(4096, '\0');
    if (::getcwd(&folder[0], folder.size()) == nullptr)
        return std::string();
    // Cuts the buffer at the terminating NUL, as the unused zero bytes would otherwise stay part
    // of the string and spoil comparing and appending.
    folder.resize(std::strlen(folder.c_str()));
    return folder;
}

}  // namespace

// A negative size counts as 0. The array is built from m_nSize, which works because m_nSize is
// declared before it; the loops below rely on the two staying equal.
CRecentFileList::CRecentFileList(UINT start, LPCSTR section, LPCSTR entryFormat, int size,
                                 int maxDisplayLength)
    : m_nStart(start),
      m_strSectionName(section),
      m_strEntryFormat(entryFormat),
      m_nSize(std::max(size, 0)),
      m_nMaxDisplayLength(maxDisplayLength),
      m_arrNames(static_cast<size_t>(m_nSize))
{
}

// Slots count from 0 but entries from 1: with the format "File%d", slot 0 is stored as "File1".
CString CRecentFileList::EntryName(int index) const
{
    CString name;
    name.Format(m_strEntryFormat, index + 1);
    return name;
}

void CRecentFileList::Add(LPCSTR pathName)
{
    std::string path = NativePath(pathName);
    // With no slots the code below would start from index -1 and write to m_arrNames[0], which
    // does not exist.
    if (path.empty() || m_nSize == 0)
        return;
    if (path[0] != '/') {
        const std::string folder = CurrentFolder();
        // When the current folder is unknown the path is stored relative, as given. The test for a
        // final slash matters in the root folder, where "a.txt" must become "/a.txt" and not
        // "//a.txt".
        if (!folder.empty())
            path = folder + (folder.back() == '/' ? "" : "/") + path;
    }
    const CString full(path.c_str());   // kept as the system names it, so it opens again
    // Starts at the last slot, so a file not yet listed pushes the oldest one out.
    int index = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        // An entry from before may spell the same file in code page 1252.
        if (NativePath(m_arrNames[static_cast<size_t>(i)]) == path) {
            index = i;
            break;
        }
    }
    // Runs downwards so that a name is copied before it is overwritten. With A, B, C, D listed,
    // adding C finds index 2 and gives C, A, B, D; adding E gives E, A, B, C.
    for (int i = index; i > 0; --i)
        m_arrNames[static_cast<size_t>(i)] = m_arrNames[static_cast<size_t>(i - 1)];
    m_arrNames[0] = full;
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_nSize)
        return;
    m_arrNames.erase(m_arrNames.begin() + index);
    // Refills the end so that the array keeps m_nSize names.
    m_arrNames.emplace_back();
}

// A negative maxLength means no limit. With 15, "/home/work/docs/a.txt" first tries
// "/.../work/docs/a.txt" (20 characters), then returns "/.../docs/a.txt" (15).
CString CRecentFileList::AbbreviateName(LPCSTR path, int maxLength, BOOL atLeastName)
{
    const std::string full = path != nullptr ? path : "";
    if (maxLength < 0 || static_cast<int>(full.size()) <= maxLength)
        return CString(full);

    const std::string::size_type slash = full.rfind('/');
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    if (static_cast<int>(name.size()) > maxLength)
        return atLeastName ? CString(name) : CString();

    // Drop leading folders after the root until the rest fits behind "...".
    const std::string root = full[0] == '/' ? "/" : "";
    std::string::size_type from = root.size();
    while (true) {
        const std::string::size_type next = full.find('/', from);
        if (next == std::string::npos)
            break;
        from = next + 1;
        const std::string candidate = root + ".../" + full.substr(from);
        if (static_cast<int>(candidate.size()) <= maxLength)
            return CString(candidate);
    }
    // Reached when the name fits but no form with "..." does: a limit of 7 holds "a.txt" but not
    // "/.../a.txt".
    return atLeastName ? CString(name) : CString();
}

BOOL CRecentFileList::GetDisplayName(CString& name, int index, LPCSTR currentDir,
                                     int currentDirLength, BOOL atLeastName) const
{
    if (index < 0 || index >= m_nSize || m_arrNames[static_cast<size_t>(index)].IsEmpty())
        return FALSE;
    const std::string& path = m_arrNames[static_cast<size_t>(index)].str();

    std::string current;
    // A length of 0 or more takes that many bytes, so currentDir then needs no terminating NUL; a
    // negative one reads up to the NUL.
    if (currentDir == nullptr)
        current = CurrentFolder();
    else if (currentDirLength < 0)
        current = NativePath(currentDir);
    else
        current = NativePath(std::string(currentDir, static_cast<size_t>(currentDirLength)).c_str());
    // The folder taken from the path below has no final slash, so the current one must lose its
    // own to compare equal; a lone "/" stays.
    while (current.size() > 1 && current.back() == '/')
        current.pop_back();

    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash == std::string::npos ? 0 : slash);
    // The menu shows program text; the abbreviation counts its characters, not the path's bytes.
    const std::string shown = DisplayPath(path);
    // Searched anew, since a byte offset in the stored path need not fit the display text.
    const std::string::size_type shownSlash = shown.rfind('/');
    if (slash != std::string::npos && !current.empty() && NativePath(folder.c_str()) == NativePath(current.c_str()))
        name = AbbreviateName(shown.substr(shownSlash + 1).c_str(), m_nMaxDisplayLength, atLeastName);
    else
        name = AbbreviateName(shown.c_str(), m_nMaxDisplayLength, atLeastName);
    return TRUE;
}

void CRecentFileList::ReadList(CProfile& profile)
{
    std::vector<CString> names;
    for (int i = 0; i < m_nSize; ++i) {
        const CString path = profile.GetProfileString(m_strSectionName, EntryName(i), "");
        if (!path.IsEmpty() && std::find(names.begin(), names.end(), path) == names.end())
            names.push_back(path);
    }
    // Pads with empty names after skipped entries, so the slots again number m_nSize.
    names.resize(static_cast<size_t>(m_nSize));
    m_arrNames = names;
}

BOOL CRecentFileList::WriteList(CProfile& profile) const
{
    BOOL ok = TRUE;
    // Goes on after a failed entry, so the others still get their chance to be saved.
    for (int i = 0; i < m_nSize; ++i) {
        const CString& path = m_arrNames[static_cast<size_t>(i)];
        if (!profile.WriteProfileString(m_strSectionName, EntryName(i),
                                        path.IsEmpty() ? nullptr : static_cast<LPCSTR>(path)))
            ok = FALSE;
    }
    return ok;
}
