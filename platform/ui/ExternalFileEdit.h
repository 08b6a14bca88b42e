// A file handed to the desktop's default program for editing, and taken back each time that
// program saves it. An embedded file is written into a private folder of its own under a safe
// base name; a linked file is edited where it is. The folder goes when the edit object goes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CFileChangeWatcher;
class CPrivateFolder;

class CExternalFileEdit {
public:
    // The file's new bytes after a save (none larger than the limit is read).
    typedef std::function<void(std::vector<BYTE>& bytes)> Saved;

    // An embedded file: the bytes written under the (already safe) base name.
    CExternalFileEdit(const CString& baseName, const std::vector<BYTE>& bytes, ULONGLONG limit, Saved saved);
    // A linked file, edited in place.
    CExternalFileEdit(const CString& linkedPath, ULONGLONG limit, Saved saved);
    ~CExternalFileEdit();
    CExternalFileEdit(const CExternalFileEdit&) = delete;
    CExternalFileEdit& operator=(const CExternalFileEdit&) = delete;

    BOOL IsValid() const { return !m_path.IsEmpty(); }
    const CString& GetPath() const { return m_path; }
    // The folder the embedded file was written to; empty for a linked file.
    CString GetFolder() const;
    // Starts the desktop's program on the file; FALSE when it could not be started.
    BOOL Open() const;
    // Takes a save now, without waiting for the system's notice.
    void CheckNow();

private:
    void Watch(Saved saved);

    std::unique_ptr<CPrivateFolder> m_folder;
    std::unique_ptr<CFileChangeWatcher> m_watcher;
    CString m_path;
    ULONGLONG m_limit;
};
