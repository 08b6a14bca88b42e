// Tells when a file is saved again: its folder is watched as well as the file, because editors
// save by writing a new file and renaming it over the old one, which ends a watch on the file
// itself. A change is reported once the file has kept still for a moment, so that a file being
// written is not taken half-way; a save that leaves size and time alike is not one.
#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class QFileSystemWatcher;
class QTimer;

class CFileChangeWatcher {
public:
    typedef std::function<void(const CString& path)> Changed;

    CFileChangeWatcher(const CString& path, Changed changed);
    ~CFileChangeWatcher();
    CFileChangeWatcher(const CFileChangeWatcher&) = delete;
    CFileChangeWatcher& operator=(const CFileChangeWatcher&) = delete;

    const CString& GetPath() const { return m_path; }
    // Checks now, without waiting for the system's notice (after a write of the program's own).
    void CheckNow();
    // The file as it is now counts as seen.
    void NoteCurrentState();

    static constexpr int kSettleMs = 150;

private:
    struct FileState {
        bool exists = false;
        long long size = -1;
        long long modifiedNs = -1;
        unsigned long long inode = 0;
        bool operator==(const FileState& other) const;
    };
    static FileState StateOf(const CString& path);
    void OnNotice();

    CString m_path;
    Changed m_changed;
    FileState m_seen;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<QTimer> m_settle;
};
