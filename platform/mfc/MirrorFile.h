// A file opened for writing that is written beside its target and put in its place only when
// closed, so that a save that fails part-way leaves the old file as it was.
#pragma once

#include <memory>

#include "platform/mfc/File.h"

class CFileReplacement;

class CMirrorFile : public CFile {
    DECLARE_DYNAMIC(CMirrorFile)
public:
    CMirrorFile();
    ~CMirrorFile() override;   // an unclosed replacement is thrown away

    // With modeCreate (and without modeNoTruncate) the writes go to a temporary in the target's
    // folder; any other mode opens the file itself, as CFile does.
    BOOL Open(LPCSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    // Puts the temporary in the target's place; raises CFileException when that fails, the
    // target then untouched.
    void Close() override;
    // Removes the temporary; the target stays as it was.
    void Abort() override;

private:
    BOOL OpenReplacement(LPCSTR fileName, CFileException* error);

    std::unique_ptr<CFileReplacement> m_replacement;
};
