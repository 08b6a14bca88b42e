/*
 * Turns Qt's file and folder notices into calls for settled changes. A notice starts the timer,
 * its timeout runs OnNotice, and OnNotice compares the file's state with m_seen and calls back
 * when they differ. CheckNow takes the same path without the timer.
 */
#include "platform/ui/FileChangeWatcher.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "platform/ui/QtText.h"

bool CFileChangeWatcher::FileState::operator==(const FileState& other) const
{
    // The inode tells apart a file renamed over the old one, even with equal size and time.
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs && inode == other.inode;
}

CFileChangeWatcher::CFileChangeWatcher(const CString& path, Changed changed)
    : m_path(path), m_changed(std::move(changed)), m_watcher(new QFileSystemWatcher), m_settle(new QTimer)
{
    m_seen = StateOf(m_path);
    const QString file = PathToQString(m_path);
    m_watcher->addPath(QFileInfo(file).absolutePath());
    m_watcher->addPath(file);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    // start() begins the wait anew: notices at 0 and 100 ms lead to one check at 250.
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, [this](const QString&) { m_settle->start(); });
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged,
                     [this](const QString&) { m_settle->start(); });
    QObject::connect(m_settle.get(), &QTimer::timeout, [this]() { OnNotice(); });
}

CFileChangeWatcher::~CFileChangeWatcher() = default;

CFileChangeWatcher::FileState CFileChangeWatcher::StateOf(const CString& path)
{
    FileState state;
    struct stat info = {};
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return state;
    state.exists = true;
    state.size = static_cast<long long>(info.st_size);
    state.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    state.inode = static_cast<unsigned long long>(info.st_ino);
    return state;
}

// A notice still waiting then finds no difference and stays silent.
void CFileChangeWatcher::NoteCurrentState() { m_seen = StateOf(m_path); }

void CFileChangeWatcher::CheckNow() { OnNotice(); }

void CFileChangeWatcher::OnNotice()
{
    // A file renamed over the old one is a new file to the system's watch: watch it again.
    const QString file = PathToQString(m_path);
    if (!m_watcher->files().contains(file) && QFileInfo::exists(file))
        m_watcher->addPath(file);
    const FileState now = StateOf(m_path);
    // A file missing in the middle of a save leaves m_seen alone, so its return is compared with
    // the state before.
    if (!now.exists || now == m_seen)
        return;
    // Noted before the callback, so a CheckNow from inside it does not report the same save again.
    m_seen = now;
    if (m_changed)
        m_changed(m_path);
}
