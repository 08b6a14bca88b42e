/*
 * Moves typed data and object graphs between memory and a CFile through one buffer. While storing,
 * m_lpBufCur to m_lpBufMax is free room; while loading, it is the bytes read from the file but not
 * yet consumed. Classes and objects are numbered as they first appear, and later mentions are
 * written as that number, so loading has to make the same calls in the same order as storing did.
 * Flush brings the file in line with the buffer, and Close flushes and lets go of the file.
 */
#include "platform/mfc/Archive.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"

namespace {

// FillBuffer refuses a request larger than the buffer, so this floor leaves room for a small value
// even when a tiny size is asked for.
constexpr int kMinBufferSize = 16;

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_pFile(file), m_nMode(mode), m_bUserBuf(buffer != nullptr)
{
    m_nBufSize = static_cast<UINT>(std::max(bufferSize, kMinBufferSize));
    if (buffer) {
        m_lpBufStart = static_cast<BYTE*>(buffer);
    } else {
        m_ownBuffer.reset(new BYTE[m_nBufSize]);
        m_lpBufStart = m_ownBuffer.get();
    }
    m_lpBufCur = m_lpBufStart;
    // Loading starts with an empty buffer, so the first read goes to the file; storing starts with
    // all of it free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    if (m_pFile)
        m_strFileName = m_pFile->GetFilePath();
    if (IsLoading())
        m_loadArray.push_back(LoadEntry{nullptr, nullptr, 0, false});   // index 0 stands for NULL
    if (IsLoading() && m_pFile) {
        try {
            const ULONGLONG length = m_pFile->GetLength();
            const ULONGLONG position = m_pFile->GetPosition();
            m_nFileBytesLeft = length > position ? length - position : 0;
            m_bFileLengthKnown = TRUE;
        } catch (CException* e) {
            // A stream without a length: reads are still checked as they happen.
            e->Delete();
        }
    }
}

CArchive::~CArchive()
{
    // An exception must not leave a destructor, so a failed final write is swallowed here; code
    // that needs to know about it calls Close itself first. With bNoFlushOnDelete set, bytes still
    // buffered are dropped.
    if (m_pFile != nullptr && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

UINT CArchive::GetObjectSchema()
{
    // Reading the schema uses it up: a second call for the same object gets (UINT)-1.
    const UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::ThrowUnknownClass(const CString& name) const
{
    auto* e = new CArchiveException(CArchiveException::badClass, m_strFileName);
    e->m_strClassName = name;
    throw e;
}

void CArchive::CheckStoring() const
{
    if (m_pFile == nullptr)
        Throw(CArchiveException::generic);
    if (IsLoading())
        Throw(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (m_pFile == nullptr)
        Throw(CArchiveException::generic);
    if (IsStoring())
        Throw(CArchiveException::writeOnly);
}

ULONGLONG CArchive::GetAvailable() const
{
    const ULONGLONG buffered = static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur);
    // With no known length the answer is the largest value, which lets CheckAvailable pass; a
    // shortage then shows up in the read itself.
    if (!m_bFileLengthKnown)
        return std::numeric_limits<ULONGLONG>::max();
    return buffered + m_nFileBytesLeft;
}

void CArchive::CheckAvailable(ULONGLONG count)
{
    if (count > GetAvailable())
        Throw(CArchiveException::endOfFile);
}

void CArchive::FlushForWrite()
{
    CheckStoring();
    Flush();
}

void CArchive::FillBuffer(UINT needed)
{
    // needed counts new bytes on top of those still unread. With a 16-byte buffer, 3 unread and 5
    // needed, the 3 move to the front and the file is asked for up to 13.
    CheckLoading();
    if (needed > m_nBufSize)
        Throw(CArchiveException::generic);
    // Keep the unread bytes at the start and read behind them.
    const size_t unread = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
    if (unread > 0 && m_lpBufCur != m_lpBufStart)
        std::memmove(m_lpBufStart, m_lpBufCur, unread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + unread;
    UINT got = 0;
    while (got < needed) {
        const UINT room = m_nBufSize - static_cast<UINT>(m_lpBufMax - m_lpBufStart);
        const UINT read = m_pFile->Read(m_lpBufMax, room);
        if (read == 0)
            break;
        m_lpBufMax += read;
        got += read;
        m_nFileBytesLeft = read < m_nFileBytesLeft ? m_nFileBytesLeft - read : 0;
    }
    if (got < needed)
        Throw(CArchiveException::endOfFile);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    // Returns the number of bytes delivered; running out of file gives a smaller number, not an
    // exception, so callers compare it with count. With a 16-byte buffer holding 4 unread bytes, a
    // read of 40 takes those 4 and then 36 straight from the file.
    CheckLoading();
    // A reader may ask for nothing with no buffer at all (an empty record's bytes).
    if (count == 0)
        return 0;
    BYTE* target = static_cast<BYTE*>(buffer);
    UINT done = 0;
    // Bytes already buffered first.
    const UINT buffered = std::min(count, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
    std::memcpy(target, m_lpBufCur, buffered);
    m_lpBufCur += buffered;
    done += buffered;
    // Large reads go straight to the file; small ones refill the buffer.
    while (done < count) {
        const UINT left = count - done;
        if (left >= m_nBufSize) {
            const UINT read = m_pFile->Read(target + done, left);
            m_nFileBytesLeft = read < m_nFileBytesLeft ? m_nFileBytesLeft - read : 0;
            done += read;
            if (read < left)
                break;
        } else {
            m_lpBufCur = m_lpBufStart;
            m_lpBufMax = m_lpBufStart;
            const UINT read = m_pFile->Read(m_lpBufStart, m_nBufSize);
            m_nFileBytesLeft = read < m_nFileBytesLeft ? m_nFileBytesLeft - read : 0;
            m_lpBufMax = m_lpBufStart + read;
            const UINT take = std::min(left, read);
            std::memcpy(target + done, m_lpBufStart, take);
            m_lpBufCur += take;
            done += take;
            if (read < left)
                break;
        }
    }
    return done;
}

void CArchive::Write(const void* buffer, UINT count)
{
    // With a 16-byte buffer and 10 bytes pending, writing 8 flushes the 10 and buffers the 8,
    // while writing 20 flushes and goes straight to the file. Flushing first keeps the bytes in
    // call order.
    CheckStoring();
    if (count == 0)
        return;
    const BYTE* source = static_cast<const BYTE*>(buffer);
    const UINT room = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    if (count <= room) {
        std::memcpy(m_lpBufCur, source, count);
        m_lpBufCur += count;
        return;
    }
    Flush();
    if (count >= m_nBufSize) {
        m_pFile->Write(source, count);
        return;
    }
    std::memcpy(m_lpBufCur, source, count);
    m_lpBufCur += count;
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (IsLoading()) {
        // Give the unread bytes back to the file.
        const LONGLONG unread = m_lpBufMax - m_lpBufCur;
        if (unread != 0) {
            // Read-ahead left the file position beyond what was consumed; stepping back lets the
            // next user of the file start at the first unread byte.
            m_pFile->Seek(-unread, CFile::current);
            m_nFileBytesLeft += static_cast<ULONGLONG>(unread);
        }
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    } else {
        if (m_lpBufCur != m_lpBufStart)
            m_pFile->Write(m_lpBufStart, static_cast<UINT>(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
}

void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    // A throw from Flush leaves the file attached. Once it is detached, CheckStoring and
    // CheckLoading throw generic; the CFile itself is not closed here.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
}

CArchive& CArchive::operator<<(LPCSTR text)
{
    // Stores a length prefix before the characters, whereas WriteString writes them bare, with
    // neither length nor terminator.
    return ::operator<<(*this, CString(text));
}

void CArchive::WriteString(LPCSTR text)
{
    if (text)
        Write(text, static_cast<UINT>(std::strlen(text)));
}

BOOL CArchive::ReadString(CString& text)
{
    // Takes one line without its ending: "ab\r\n" gives "ab". An empty line still returns TRUE;
    // FALSE means nothing was left to read.
    CheckLoading();
    std::string line;
    BOOL readAny = FALSE;
    while (GetAvailable() > 0) {
        if (m_lpBufCur == m_lpBufMax) {
            if (m_bFileLengthKnown && m_nFileBytesLeft == 0)
                break;
            // Fill whatever the file still has; stop quietly at its end.
            m_lpBufCur = m_lpBufMax = m_lpBufStart;
            const UINT read = m_pFile->Read(m_lpBufStart, m_nBufSize);
            m_nFileBytesLeft = read < m_nFileBytesLeft ? m_nFileBytesLeft - read : 0;
            m_lpBufMax = m_lpBufStart + read;
            if (read == 0)
                break;
        }
        const char ch = static_cast<char>(*m_lpBufCur++);
        readAny = TRUE;
        if (ch == '\n')
            break;
        line += ch;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    text = CString(line);
    return readAny;
}

LPSTR CArchive::ReadString(LPSTR buffer, UINT maxLength)
{
    // Unlike the CString overload, this one keeps the newline. maxLength includes the terminator,
    // so 5 allows four characters, and the rest of a longer line is left for the next call.
    if (buffer == nullptr || maxLength == 0)
        return nullptr;
    CheckLoading();
    UINT length = 0;
    BOOL readAny = FALSE;
    while (length + 1 < maxLength) {
        char ch = 0;
        if (Read(&ch, 1) != 1)
            break;
        readAny = TRUE;
        buffer[length++] = ch;
        if (ch == '\n')
            break;
    }
    buffer[length] = '\0';
    return readAny ? buffer : nullptr;
}

void CArchive::WriteCount(DWORD count)
{
    // Counts up to 0xFFFE take two bytes; 0xFFFF is the marker for the long form, so 65535 and
    // above take six.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD shortCount = 0;
    *this >> shortCount;
    DWORD count = shortCount;
    if (shortCount == 0xFFFF)
        *this >> count;
    // Every element takes at least a byte: a larger count cannot be genuine.
    CheckAvailable(count);
    return count;
}

DWORD CArchive::NextMapIndex()
{
    // Storing and loading must both draw a number at the same points, or later references would
    // name the wrong entry.
    if (m_nMapCount >= nMaxMapCount)
        Throw(CArchiveException::badIndex);
    return m_nMapCount++;
}

void CArchive::SetStoreParams(UINT hashSize, UINT)
{
    m_storeMap.Reserve(hashSize);
}

void CArchive::SetLoadParams(UINT growBy)
{
    m_loadArray.reserve(growBy);
}

void CArchive::MapObject(const CObject* object)
{
    // Numbers an object whose record is not written or read here, so that later references to it
    // can be resolved.
    if (IsStoring()) {
        if (object && m_storeMap.Find(object) == 0)
            m_storeMap.Insert(object, NextMapIndex());
    } else {
        NextMapIndex();
        m_loadArray.push_back(
            LoadEntry{object, object ? object->GetRuntimeClass() : nullptr, 0, false});
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    CheckStoring();
    // Zero from Find means not seen yet, which works since index 0 stands for null. A known class
    // is written as its index with the class bit set, in a DWORD behind wBigObjectTag once the
    // index is too large for the short form.
    if (const DWORD index = m_storeMap.Find(cls)) {
        if (index < wBigObjectTag) {
            *this << static_cast<WORD>(wClassTag | index);
        } else {
            *this << wBigObjectTag;
            *this << static_cast<DWORD>(dwBigClassTag | index);
        }
        return;
    }
    *this << wNewClassTag;
    cls->Store(*this);
    m_storeMap.Insert(cls, NextMapIndex());
}

void CArchive::WriteObject(const CObject* object)
{
    CheckStoring();
    if (object == nullptr) {
        *this << wNullTag;
        return;
    }
    if (const DWORD index = m_storeMap.Find(object)) {
        if (index < wBigObjectTag) {
            *this << static_cast<WORD>(index);
        } else {
            *this << wBigObjectTag;
            *this << index;
        }
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Numbered before Serialize, so an object that points back to this one writes a reference
    // instead of recursing without end.
    m_storeMap.Insert(object, NextMapIndex());
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::SerializeClass(const CRuntimeClass* cls)
{
    if (IsStoring())
        WriteClass(cls);
    else
        ReadClass(cls);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag)
{
    CheckLoading();
    WORD tag = 0;
    *this >> tag;
    DWORD fullTag = 0;
    // Brings both forms to one layout with the class bit on top: if wClassTag is 0x8000, a short
    // tag of 0x8003 becomes 0x80000003, class entry 3.
    if (tag == wBigObjectTag)
        *this >> fullTag;
    else
        fullTag = (static_cast<DWORD>(tag & wClassTag) << 16) | (tag & ~wClassTag);

    if (!(fullTag & dwBigClassTag)) {
        // An object reference where a class was required.
        if (objectTag == nullptr)
            Throw(CArchiveException::badIndex);
        *objectTag = fullTag;
        return nullptr;
    }

    const CRuntimeClass* cls = nullptr;
    UINT storedSchema = 0;
    if (tag == wNewClassTag) {
        CString name;
        cls = CRuntimeClass::Load(*this, &storedSchema, &name);
        if (cls == nullptr)
            ThrowUnknownClass(name);
        // Without VERSIONABLE_SCHEMA the stored schema number must match exactly; with it, a
        // different number is accepted and passed on for Serialize to act on.
        if ((cls->m_wSchema & ~VERSIONABLE_SCHEMA) != storedSchema && !(cls->m_wSchema & VERSIONABLE_SCHEMA))
            Throw(CArchiveException::badSchema);
        NextMapIndex();
        m_loadArray.push_back(LoadEntry{cls, cls, storedSchema, true});
    } else {
        const DWORD index = fullTag & ~dwBigClassTag;
        // The index comes from the file, so it must be in range and name a class entry before its
        // pointer is used.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].isClass)
            Throw(CArchiveException::badIndex);
        cls = m_loadArray[index].cls;
        storedSchema = m_loadArray[index].schema;
    }

    if (requested != nullptr && !cls->IsDerivedFrom(requested))
        Throw(CArchiveException::badClass);
    if (schema)
        *schema = storedSchema;
    else
        m_nObjectSchema = storedSchema;
    if (objectTag)
        *objectTag = fullTag;
    return cls;
}

bool CArchive::ObjectRequest::Accepts(const CRuntimeClass* candidate) const
{
    // A class pointer decides by itself; otherwise the name is looked for in the candidate and its
    // bases, and a request with neither accepts the candidate.
    if (cls != nullptr)
        return candidate->IsDerivedFrom(cls);
    if (className == nullptr)
        return true;
    for (const CRuntimeClass* base = candidate; base != nullptr; base = base->m_pBaseClass) {
        if (std::strcmp(base->m_lpszClassName, className) == 0)
            return true;
    }
    return false;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    return ReadRequestedObject(ObjectRequest{requested, nullptr});
}

CObject* CArchive::ReadObjectNamed(LPCSTR className)
{
    return ReadRequestedObject(ObjectRequest{nullptr, className});
}

CObject* CArchive::ReadRequestedObject(const ObjectRequest& request)
{
    UINT schema = 0;
    DWORD tag = 0;
    const CRuntimeClass* cls = ReadClass(request.cls, &schema, &tag);
    if (cls == nullptr) {
        if (tag >= m_loadArray.size() || m_loadArray[tag].isClass)
            Throw(CArchiveException::badIndex);
        // A reference to an object read earlier: it belongs to whoever read it, so a refusal
        // leaves it alone.
        CObject* object = static_cast<CObject*>(const_cast<void*>(m_loadArray[tag].pointer));
        if (object != nullptr && !request.Accepts(object->GetRuntimeClass()))
            Throw(CArchiveException::badClass);
        return object;
    }
    if (!request.Accepts(cls))
        Throw(CArchiveException::badClass);

    CObject* object = cls->CreateObject();
    if (object == nullptr)
        Throw(CArchiveException::badClass);
    // Entered before its record is read, so that the record may refer back to it.
    NextMapIndex();
    m_loadArray.push_back(LoadEntry{object, cls, schema, false});
    // Kept as an index because nested reads may grow the array and move its entries.
    const size_t entry = m_loadArray.size() - 1;
    // Serialize may read further objects that set their own schema, so the outer value is put back
    // afterwards, on failure too.
    const UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // The archive made the object, so it frees it with whatever its record had taken over;
        // a later reference to it finds nothing.
        m_nObjectSchema = savedSchema;
        m_loadArray[entry].pointer = nullptr;
        delete object;
        throw;
    }
    m_nObjectSchema = savedSchema;
    return object;
}

namespace {

// The length prefix of a string; sets `unicode` when the UTF-16 marker precedes it.
DWORD ReadStringLength(CArchive& ar, bool& unicode)
{
    // A byte below 0xFF is the length itself; 0xFF leads to a WORD, where 0xFFFF leads on to a
    // DWORD and 0xFFFE marks UTF-16 and starts the prefix again. So 0xFF, 0xFFFE, 5 means five
    // UTF-16 units.
    BYTE byteLength = 0;
    ar >> byteLength;
    if (byteLength < 0xFF)
        return byteLength;
    WORD wordLength = 0;
    ar >> wordLength;
    if (wordLength == 0xFFFE) {
        if (unicode)
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        unicode = true;
        return ReadStringLength(ar, unicode);
    }
    if (wordLength < 0xFFFF)
        return wordLength;
    DWORD length = 0;
    ar >> length;
    return length;
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& text)
{
    const DWORD length = static_cast<DWORD>(text.GetLength());
    // Length 254 takes one prefix byte and 255 takes three. 65534 already needs the DWORD form,
    // since 0xFFFE in the WORD would read as the UTF-16 marker.
    if (length < 0xFF) {
        ar << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
    ar.Write(text.GetString(), length);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text)
{
    bool unicode = false;
    const DWORD length = ReadStringLength(ar, unicode);
    // The doubling is done in 64 bits so that a huge length cannot wrap and pass the check below,
    // which comes before memory is allocated.
    const ULONGLONG bytes = unicode ? 2ull * length : length;
    ar.CheckAvailable(bytes);
    // This is the most an int length can hold, and it also keeps the doubled byte count within a
    // UINT: 2 * 0x7FFFFFFF is 0xFFFFFFFE.
    if (length > 0x7FFFFFFFu)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    if (!unicode) {
        text.Empty();
        if (length > 0) {
            LPSTR buffer = text.GetBufferSetLength(static_cast<int>(length));
            if (ar.Read(buffer, length) != length) {
                // The string already has its full length, so a short read must not leave it partly
                // filled.
                text.Empty();
                AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
            }
        }
        return ar;
    }
    std::u16string wide(length, u'\0');
    if (length > 0 && ar.Read(&wide[0], static_cast<UINT>(bytes)) != bytes)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    text = CString::FromUtf16(wide);
    return ar;
}

CArchive& operator<<(CArchive& ar, const POINT& pt)
{
    // The field order is the stored format; the matching reader has to follow it.
    return ar << pt.x << pt.y;
}

CArchive& operator<<(CArchive& ar, const SIZE& size)
{
    return ar << size.cx << size.cy;
}

CArchive& operator<<(CArchive& ar, const RECT& rect)
{
    return ar << rect.left << rect.top << rect.right << rect.bottom;
}

CArchive& operator>>(CArchive& ar, POINT& pt)
{
    return ar >> pt.x >> pt.y;
}

CArchive& operator>>(CArchive& ar, SIZE& size)
{
    return ar >> size.cx >> size.cy;
}

CArchive& operator>>(CArchive& ar, RECT& rect)
{
    return ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
}
