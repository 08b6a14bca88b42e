// Replaces a file in one step: the new contents go to a hidden temporary beside the target,
// which is renamed over it only once complete, so a failed write leaves the old file as it was.
#pragma once

#include <string>

class CFileReplacement {
public:
    // nativeTarget is a system path; a symbolic link is followed to the file it names.
    explicit CFileReplacement(const std::string& nativeTarget);
    ~CFileReplacement();   // removes the temporary unless it was committed
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // Creates the temporary with the target's permissions (a new file's: 0666 less the umask);
    // false with errno set on failure.
    bool Open();
    int Descriptor() const { return m_fd; }
    // The caller closed the descriptor itself (through a stream that owned it).
    void ForgetDescriptor() { m_fd = -1; }
    // Flushes and closes the temporary (unless forgotten), renames it over the target and makes
    // the rename durable; false with errno set on failure, the target untouched.
    bool Commit();

    const std::string& TargetPath() const { return m_target; }
    const std::string& TemporaryPath() const { return m_temporary; }
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_target;
    std::string m_folder;      // with its trailing '/', empty for the current folder
    std::string m_temporary;
    int m_fd = -1;
    bool m_created = false;
    bool m_committed = false;
};
