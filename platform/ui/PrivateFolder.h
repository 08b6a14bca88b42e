// A folder of the user's own for files handed to other programs: made fresh with mkdtemp in the
// temporary folder, so that no other user can read, replace or plant anything in it (mode
// 0700), and removed with what it holds when the object goes.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CPrivateFolder {
public:
    CPrivateFolder();    // IsValid() says whether the folder could be made
    ~CPrivateFolder();   // removes the folder and its files
    CPrivateFolder(const CPrivateFolder&) = delete;
    CPrivateFolder& operator=(const CPrivateFolder&) = delete;

    BOOL IsValid() const { return !m_path.IsEmpty(); }
    const CString& GetPath() const { return m_path; }
    // The path of a base name inside the folder; empty for a name with a folder part.
    CString PathOf(const CString& baseName) const;
    // Writes a new file of the base name (mode 0600, never executable, never through a link);
    // the file's path, or empty when it could not be written.
    CString WriteFile(const CString& baseName, const std::vector<BYTE>& bytes) const;
    // The whole file, FALSE when it cannot be read or is larger than the limit.
    static BOOL ReadFile(const CString& path, std::vector<BYTE>& bytes, ULONGLONG limit);

private:
    CString m_path;
};
