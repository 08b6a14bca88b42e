// One stream of a compound file held in memory, read and written as a file so that an archive
// can run over it.
#pragma once

#include <vector>

#include "platform/mfc/File.h"

class CStorageStream : public CFile {
    DECLARE_DYNAMIC(CStorageStream)
public:
    // Compound files of the version we write cannot hold a longer stream.
    static constexpr ULONGLONG maxLength = 0x80000000ull;

    explicit CStorageStream(LPCSTR name = nullptr);
    ~CStorageStream() override;

    UINT Read(void* buffer, UINT count) override;
    // Writing past the end fills the gap with zeros.
    void Write(const void* buffer, UINT count) override;
    // A position past the end is allowed, as in a file; before the start is badSeek.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_data.size(); }
    // Leaves the position where it was, as a stream's seek pointer does.
    void SetLength(ULONGLONG newLength) override;
    // The bytes live in the storage: there is nothing to flush or to release.
    void Flush() override {}
    void Close() override { m_nPosition = 0; }
    void Abort() override { m_nPosition = 0; }
    CString GetFileName() const override { return m_strFileName; }

    const std::vector<BYTE>& GetData() const { return m_data; }
    // Replaces the stream's bytes and rewinds it.
    void SetData(std::vector<BYTE> data);

private:
    std::vector<BYTE> m_data;
    ULONGLONG m_nPosition = 0;
};
