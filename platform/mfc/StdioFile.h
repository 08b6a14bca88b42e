// A buffered file of text lines (the C run time's stream) behind the CFile interface.
#pragma once

#include <cstdio>

#include "platform/mfc/File.h"

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCSTR fileName, UINT openFlags);   // throws CFileException
    ~CStdioFile() override;

    BOOL Open(LPCSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    // Writes the text as it is.
    void WriteString(LPCSTR text);
    // Reads one line without its line end ("\n" or "\r\n"); FALSE at the end of the file.
    BOOL ReadString(CString& text);
    // Reads up to maxLength - 1 characters, stopping after a '\n', which is kept.
    LPSTR ReadString(LPSTR buffer, UINT maxLength);

    FILE* m_pStream = nullptr;
};
