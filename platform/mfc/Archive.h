// The framework's object archive: a buffered, byte-exact little-endian stream of values,
// strings and object graphs over a CFile.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "platform/mfc/Object.h"
#include "platform/mfc/PointerIndexMap.h"
#include "platform/mfc/String.h"

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // Tags of the object and class references.
    static constexpr WORD wNullTag = 0;
    static constexpr WORD wNewClassTag = 0xFFFF;
    static constexpr WORD wClassTag = 0x8000;
    static constexpr WORD wBigObjectTag = 0x7FFF;
    static constexpr DWORD dwBigClassTag = 0x80000000u;
    static constexpr DWORD nMaxMapCount = 0x3FFFFFFEu;

    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being read, once; afterwards (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

    // Raw bytes. Read returns fewer bytes only at the end of the data.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    void Flush();
    void Close();
    // Closes without flushing or raising errors (after a failure).
    void Abort();

    // Text lines: WriteString writes the bytes as they are; ReadString reads up to a line end.
    void WriteString(LPCSTR text);
    LPSTR ReadString(LPSTR buffer, UINT maxLength);
    BOOL ReadString(CString& text);

    // Collection counts: WORD, or WORD 0xFFFF and a DWORD. ReadCount refuses a count larger
    // than the bytes left in the data.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // Raises the end-of-file error unless at least count more bytes can be read; collections
    // call it before they allocate for elements they are about to read.
    void CheckAvailable(ULONGLONG count);
    // Bytes left to read: buffered plus what remains in the file (when its length is known).
    ULONGLONG GetAvailable() const;

    // Objects and classes.
    void WriteObject(const CObject* object);
    CObject* ReadObject(const CRuntimeClass* requested);
    // Reads an object of the named class or of a class derived from it, for a caller that
    // knows the class only by the name a file stores. Another class is refused with badClass
    // before its object is made, so nothing is left for the caller to free.
    CObject* ReadObjectNamed(LPCSTR className);
    void WriteClass(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr,
                                   DWORD* objectTag = nullptr);
    void SerializeClass(const CRuntimeClass* cls);
    // Enters an object in the archive's map without writing it, so later references point to it.
    void MapObject(const CObject* object);
    void SetStoreParams(UINT hashSize = 2053, UINT blockSize = 128);
    void SetLoadParams(UINT growBy = 1024);

    // Values, little-endian.
    CArchive& operator<<(BYTE v) { return PutScalar(v); }
    CArchive& operator<<(char v) { return PutScalar(v); }
    CArchive& operator<<(signed char v) { return PutScalar(v); }
    CArchive& operator<<(WORD v) { return PutScalar(v); }
    CArchive& operator<<(SHORT v) { return PutScalar(v); }
    CArchive& operator<<(DWORD v) { return PutScalar(v); }
    CArchive& operator<<(LONG v) { return PutScalar(v); }
    CArchive& operator<<(LONGLONG v) { return PutScalar(v); }
    CArchive& operator<<(ULONGLONG v) { return PutScalar(v); }
    CArchive& operator<<(float v) { return PutScalar(v); }
    CArchive& operator<<(double v) { return PutScalar(v); }
    CArchive& operator<<(bool v) { return PutScalar(static_cast<BYTE>(v ? 1 : 0)); }
    // A plain text is written as a string, not as a pointer converted to bool.
    CArchive& operator<<(LPCSTR text);
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }

    CArchive& operator>>(BYTE& v) { return GetScalar(v); }
    CArchive& operator>>(char& v) { return GetScalar(v); }
    CArchive& operator>>(signed char& v) { return GetScalar(v); }
    CArchive& operator>>(WORD& v) { return GetScalar(v); }
    CArchive& operator>>(SHORT& v) { return GetScalar(v); }
    CArchive& operator>>(DWORD& v) { return GetScalar(v); }
    CArchive& operator>>(LONG& v) { return GetScalar(v); }
    CArchive& operator>>(LONGLONG& v) { return GetScalar(v); }
    CArchive& operator>>(ULONGLONG& v) { return GetScalar(v); }
    CArchive& operator>>(float& v) { return GetScalar(v); }
    CArchive& operator>>(double& v) { return GetScalar(v); }
    CArchive& operator>>(bool& v)
    {
        BYTE b = 0;
        GetScalar(b);
        v = b != 0;
        return *this;
    }
    CArchive& operator>>(CObject*& object)
    {
        object = ReadObject(nullptr);
        return *this;
    }

    CDocument* m_pDocument = nullptr;   // the document being stored or loaded, set by its owner
    CString m_strFileName;              // named in the exceptions the archive raises

private:
    // The accepted classes of one object read: derived from the class, or from the named one.
    struct ObjectRequest {
        const CRuntimeClass* cls;
        LPCSTR className;
        bool Accepts(const CRuntimeClass* candidate) const;
    };
    CObject* ReadRequestedObject(const ObjectRequest& request);

    template <typename T>
    CArchive& PutScalar(T v)
    {
        static_assert(sizeof(T) <= 8, "scalar");
        // The mode test keeps a loading archive's buffer from being overwritten.
        if (m_lpBufCur + sizeof(T) > m_lpBufMax || (m_nMode & load))
            FlushForWrite();
        std::memcpy(m_lpBufCur, &v, sizeof(T));   // the platform is little-endian, as the format
        m_lpBufCur += sizeof(T);
        return *this;
    }
    template <typename T>
    CArchive& GetScalar(T& v)
    {
        if (m_lpBufCur + sizeof(T) > m_lpBufMax || !(m_nMode & load))
            FillBuffer(static_cast<UINT>(sizeof(T) - (m_lpBufMax - m_lpBufCur)));
        std::memcpy(&v, m_lpBufCur, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }

    void CheckStoring() const;
    void CheckLoading() const;
    void FlushForWrite();
    // Makes at least `needed` more bytes available in the buffer or raises end-of-file.
    void FillBuffer(UINT needed);
    DWORD NextMapIndex();
    [[noreturn]] void Throw(int cause) const;
    // The bad-class error of a class tag whose stored name no registered class has.
    [[noreturn]] void ThrowUnknownClass(const CString& name) const;

    struct LoadEntry {
        const void* pointer;              // CObject* or CRuntimeClass*, as isClass says
        const CRuntimeClass* cls;         // for classes: the class; for objects: its class
        UINT schema;                      // for classes: the schema read with the tag
        bool isClass;
    };

    CFile* m_pFile;
    UINT m_nMode;
    BOOL m_bUserBuf;
    UINT m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    std::unique_ptr<BYTE[]> m_ownBuffer;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    DWORD m_nMapCount = 1;                // 0 stands for NULL
    CPointerIndexMap m_storeMap;
    std::vector<LoadEntry> m_loadArray;
    ULONGLONG m_nFileBytesLeft = 0;       // loading: bytes of the file not yet buffered
    BOOL m_bFileLengthKnown = FALSE;
    BOOL m_bClosed = FALSE;
};

// Strings: the length forms of the format; on reading, the Unicode form (0xFF, 0xFFFE, length,
// UTF-16 units) as well, converted with the ANSI code page.
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);

// The Win32 geometry records, as their raw bytes.
CArchive& operator<<(CArchive& ar, const POINT& pt);
CArchive& operator<<(CArchive& ar, const SIZE& size);
CArchive& operator<<(CArchive& ar, const RECT& rect);
CArchive& operator>>(CArchive& ar, POINT& pt);
CArchive& operator>>(CArchive& ar, SIZE& size);
CArchive& operator>>(CArchive& ar, RECT& rect);
