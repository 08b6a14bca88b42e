/*
 * Hands a file to the desktop and reads it back when it changes. The constructors settle the path,
 * Watch starts a CFileChangeWatcher on it, and a reported change is read and passed to the saved
 * callback. An empty path marks a failed start: nothing is then watched or opened.
 */
#include "platform/ui/ExternalFileEdit.h"

#include "platform/ui/DesktopOpener.h"
#include "platform/ui/FileChangeWatcher.h"
#include "platform/ui/PrivateFolder.h"

CExternalFileEdit::CExternalFileEdit(const CString& baseName, const std::vector<BYTE>& bytes, ULONGLONG limit,
                                     Saved saved)
    : m_folder(new CPrivateFolder), m_limit(limit)
{
    if (!m_folder->IsValid())
        return;
    m_path = m_folder->WriteFile(baseName, bytes);
    if (IsValid())
        Watch(std::move(saved));
}

CExternalFileEdit::CExternalFileEdit(const CString& linkedPath, ULONGLONG limit, Saved saved)
    : m_path(linkedPath), m_limit(limit)
{
    if (IsValid())
        Watch(std::move(saved));
}

CExternalFileEdit::~CExternalFileEdit()
{
    // The watch ends before its folder goes, so the removal is not taken for a save.
    m_watcher.reset();
    m_folder.reset();
}

void CExternalFileEdit::Watch(Saved saved)
{
    // The callback holds copies of the limit and of saved, not a pointer to this object.
    const ULONGLONG limit = m_limit;
    m_watcher.reset(new CFileChangeWatcher(m_path, [limit, saved](const CString& path) {
        std::vector<BYTE> bytes;
        if (CPrivateFolder::ReadFile(path, bytes, limit) && saved)
            saved(bytes);
    }));
}

CString CExternalFileEdit::GetFolder() const { return m_folder ? m_folder->GetPath() : CString(); }

BOOL CExternalFileEdit::Open() const { return IsValid() && CDesktopOpener::Open(m_path); }

void CExternalFileEdit::CheckNow()
{
    // An object that is not valid has no watcher.
    if (m_watcher)
        m_watcher->CheckNow();
}
