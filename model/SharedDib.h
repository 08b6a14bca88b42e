// A picture shared through the document's picture cache: its file path, its reference count and
// the picture loaded from the file. The document file stores only the path.
#pragma once

#include <memory>

#include "platform/mfc/Afx.h"

class QImage;

class CSharedDib : public CObject {
    DECLARE_SERIAL(CSharedDib)
public:
    CSharedDib();
    // Loads the picture from the file; the object exists even when that fails.
    explicit CSharedDib(LPCSTR lpszPath);
    ~CSharedDib() override;

    void Serialize(CArchive& ar) override;

    // Loads from the stored path when the given one is not empty; FALSE when nothing was read.
    BOOL Load(const CString& path);
    // Non-null while a picture is loaded.
    const void* GetDIBHandle() const;
    // Bytes of the loaded image, 0 without one.
    DWORD GetImageSize() const;

    const CString& GetPath() const { return m_strPath; }
    void SetPath(const CString& path) { m_strPath = path; }
    int GetRefCount() const { return m_nRefCount; }
    void SetRefCount(int nCount) { m_nRefCount = nCount; }
    void AddRef() { ++m_nRefCount; }
    void ReleaseRef() { --m_nRefCount; }

    CPoint m_corners[4];

private:
    CString m_strPath;
    int m_nRefCount = 0;
    std::unique_ptr<QImage> m_image;
};
