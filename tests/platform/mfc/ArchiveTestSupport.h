// Helpers for archive tests: bytes written by a storing archive, and loading from given bytes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"

typedef std::vector<BYTE> Bytes;

// Bytes from hex pairs ("FF FF 01 00") with quoted text inserted as is ("'CPage'").
inline Bytes MakeBytes(const std::string& text)
{
    Bytes bytes;
    for (size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (ch == ' ') {
            ++i;
        } else if (ch == '\'') {
            const size_t close = text.find('\'', i + 1);
            bytes.insert(bytes.end(), text.begin() + i + 1, text.begin() + close);
            i = close + 1;
        } else {
            bytes.push_back(static_cast<BYTE>(std::stoi(text.substr(i, 2), nullptr, 16)));
            i += 2;
        }
    }
    return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes StoreBytes(const std::function<void(CArchive&)>& write, int bufferSize = 4096)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, bufferSize);
        write(ar);
        ar.Close();
    }
    const BYTE* data = file.GetData();
    return Bytes(data, data + file.GetLength());
}

inline void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufferSize = 4096)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, bufferSize);
    read(ar);
}

// The archive error cause raised while reading, or -1 when reading succeeded.
inline int LoadError(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufferSize = 4096)
{
    try {
        LoadBytes(bytes, read, bufferSize);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
