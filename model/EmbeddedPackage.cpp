/*
 * Holds a file either as embedded bytes or as a link to its path, and converts it to and from one
 * byte record kept in a storage stream. FromFile builds a package from disk, ToBytes and Write
 * store it, and Read and FromBytes bring it back. Reading checks every length and requires the
 * record to be used up exactly. GetBytes delivers the contents from either source, and
 * IsRefusedToOpen uses them, with the mode and the name, to decide whether opening is refused.
 */
#include "model/EmbeddedPackage.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/storage/Storage.h"
#include "platform/ui/PackageFileName.h"
#include "platform/ui/PrivateFolder.h"

namespace embedded_package_local {

// Octal: the execute bits of owner, group and others.
constexpr DWORD kAnyExecuteBit = 0111;

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12.
void PutWord(std::vector<BYTE>& out, WORD value)
{
    out.push_back(static_cast<BYTE>(value));
    out.push_back(static_cast<BYTE>(value >> 8));
}

void PutDword(std::vector<BYTE>& out, DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<BYTE>(value >> shift));
}

// The length goes in front as four bytes, so empty contents still take four.
void PutBytes(std::vector<BYTE>& out, const BYTE* bytes, size_t size)
{
    PutDword(out, static_cast<DWORD>(size));
    out.insert(out.end(), bytes, bytes + size);
}

// Reads the record front to back; every read checks what is left.
class RecordReader {
public:
    // Keeps a reference, not a copy, so the vector must outlive the reader.
    explicit RecordReader(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}
    bool Word(WORD& value)
    {
        if (Left() < 2)
            return false;
        value = static_cast<WORD>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return true;
    }
    bool Dword(DWORD& value)
    {
        if (Left() < 4)
            return false;
        value = 0;
        // The highest byte is taken first, so the bytes 78 56 34 12 give 0x12345678.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | m_bytes[m_at + i];
        m_at += 4;
        return true;
    }
    bool Bytes(std::vector<BYTE>& value, ULONGLONG limit)
    {
        DWORD length = 0;
        // The length is compared with the limit and with the bytes left before anything is
        // allocated, so a damaged length cannot cause a huge allocation.
        if (!Dword(length) || length > limit || length > Left())
            return false;
        value.assign(m_bytes.begin() + static_cast<long>(m_at), m_bytes.begin() + static_cast<long>(m_at + length));
        m_at += length;
        return true;
    }
    bool Text(CString& value, DWORD limit)
    {
        std::vector<BYTE> bytes;
        if (!Bytes(bytes, limit))
            return false;
        // A zero byte ends a name anywhere it is used; one inside is a damaged record.
        if (!bytes.empty() && std::memchr(bytes.data(), 0, bytes.size()) != nullptr)
            return false;
        value = CString(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
        return true;
    }
    bool AtEnd() const { return Left() == 0; }

private:
    // Cannot wrap below zero, because m_at moves only after a read has been found to fit.
    size_t Left() const { return m_bytes.size() - m_at; }
    const std::vector<BYTE>& m_bytes;
    size_t m_at = 0;
};

CString BaseNameOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// The size test comes first, so short contents are never compared past their end.
bool StartsWith(const std::vector<BYTE>& bytes, const char* magic)
{
    const size_t length = std::strlen(magic);
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

}  // namespace embedded_package_local

using namespace embedded_package_local;

BOOL CEmbeddedPackage::FromFile(const CString& path, BOOL bLink, CEmbeddedPackage& package)
{
    // stat follows symbolic links, so a link to a regular file is accepted, while folders and
    // devices are not.
    struct stat info = {};
    if (path.IsEmpty() || ::stat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return FALSE;
    // Built in a local and moved out at the end, so the caller's package is unchanged on failure.
    CEmbeddedPackage made;
    made.m_strName = BaseNameOf(path);
    // Keeps the permission, set-id and sticky bits and drops the file type.
    made.m_dwMode = static_cast<DWORD>(info.st_mode & 07777);
    if (bLink) {
        made.m_strLinkPath = path;
    } else if (!CPrivateFolder::ReadFile(path, made.m_content, kMaxContentBytes)) {
        return FALSE;
    }
    package = std::move(made);
    return TRUE;
}

// The field order is the stored format: layout, flags, mode, name, link path, contents. With all
// three variable parts empty the record takes 2 + 2 + 4 + 3 * 4 = 20 bytes.
std::vector<BYTE> CEmbeddedPackage::ToBytes() const
{
    std::vector<BYTE> out;
    PutWord(out, kLayout);
    PutWord(out, IsLinked() ? kLinkedFlag : 0);
    PutDword(out, m_dwMode);
    PutBytes(out, reinterpret_cast<const BYTE*>(m_strName.GetString()), static_cast<size_t>(m_strName.GetLength()));
    PutBytes(out, reinterpret_cast<const BYTE*>(m_strLinkPath.GetString()),
             static_cast<size_t>(m_strLinkPath.GetLength()));
    PutBytes(out, m_content.data(), m_content.size());
    return out;
}

BOOL CEmbeddedPackage::FromBytes(const std::vector<BYTE>& record, CEmbeddedPackage& package)
{
    RecordReader in(record);
    WORD layout = 0;
    WORD flags = 0;
    CEmbeddedPackage read;
    // The reads must follow the order in ToBytes, since each starts where the one before it
    // stopped. Unknown flag bits and leftover bytes both refuse the record.
    if (!in.Word(layout) || layout != kLayout || !in.Word(flags) || (flags & ~kLinkedFlag) != 0 ||
        !in.Dword(read.m_dwMode) || !in.Text(read.m_strName, kMaxNameLength) ||
        !in.Text(read.m_strLinkPath, kMaxNameLength) || !in.Bytes(read.m_content, kMaxContentBytes) || !in.AtEnd())
        return FALSE;
    // The flag and the path say the same thing, and a link keeps no bytes.
    if (((flags & kLinkedFlag) != 0) != read.IsLinked() || (read.IsLinked() && !read.m_content.empty()))
        return FALSE;
    read.m_dwMode &= 07777;
    package = std::move(read);
    return TRUE;
}

BOOL CEmbeddedPackage::Read(const CStorage& storage, CEmbeddedPackage& package)
{
    const CStorageStream* stream = storage.FindStream(kStreamName);
    return stream != nullptr && FromBytes(stream->GetData(), package);
}

void CEmbeddedPackage::Write(CStorage& storage) const
{
    const std::vector<BYTE> record = ToBytes();
    storage.CreateStream(kStreamName)->SetData(record);
}

BOOL CEmbeddedPackage::GetBytes(std::vector<BYTE>& bytes) const
{
    if (!IsLinked()) {
        bytes = m_content;
        return TRUE;
    }
    // A link is read afresh on each call, so the result follows the file's present contents and
    // fails once the file is gone.
    return CPrivateFolder::ReadFile(m_strLinkPath, bytes, kMaxContentBytes);
}

// The tests run from cheap to costly: the stored mode, a linked file's present mode, the name, and
// last the contents, which have to be read in full.
BOOL CEmbeddedPackage::IsRefusedToOpen() const
{
    if ((m_dwMode & kAnyExecuteBit) != 0)
        return TRUE;
    // A linked file may have been made a program since it was linked.
    struct stat info = {};
    if (IsLinked() && ::stat(m_strLinkPath, &info) == 0 && (info.st_mode & kAnyExecuteBit) != 0)
        return TRUE;
    if (CPackageFileName::UpperExtension(GetDisplayName()) == "DESKTOP" ||
        CPackageFileName::UpperExtension(CPackageFileName::SafeBaseName(GetDisplayName())) == "DESKTOP")
        return TRUE;
    std::vector<BYTE> bytes;
    if (!GetBytes(bytes))
        return FALSE;
    // The literal is split because a hex escape takes every hex digit that follows, and the E of
    // ELF would be read as part of it.
    return StartsWith(bytes, "\x7f" "ELF") || StartsWith(bytes, "#!") ||
           StartsWith(bytes, "[Desktop Entry]") ? TRUE : FALSE;
}

CString CEmbeddedPackage::GetTypeName() const
{
    // A name such as report.txt gives "TXT file"; without an extension the answer is plain "File".
    const CString extension = CPackageFileName::UpperExtension(GetDisplayName());
    return extension.IsEmpty() ? CString("File") : extension + " file";
}

CString CEmbeddedPackage::GetDisplayName() const
{
    return IsLinked() ? BaseNameOf(m_strLinkPath) : m_strName;
}
