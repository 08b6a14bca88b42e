#include "model/SharedDib.h"

#include <QImage>
#include <QString>

IMPLEMENT_SERIAL(CSharedDib, CObject, 1)

CSharedDib::CSharedDib() = default;

CSharedDib::CSharedDib(LPCSTR lpszPath) : m_strPath(lpszPath)
{
    Load(m_strPath);
}

CSharedDib::~CSharedDib() = default;

void CSharedDib::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strPath;
        return;
    }
    for (CPoint& corner : m_corners)
        corner = CPoint(0, 0);
    ar >> m_strPath;
}

BOOL CSharedDib::Load(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    auto image = std::make_unique<QImage>(QString::fromLatin1(static_cast<LPCSTR>(m_strPath)));
    if (image->isNull()) {
        m_image.reset();
        return FALSE;
    }
    m_image = std::move(image);
    return TRUE;
}

const void* CSharedDib::GetDIBHandle() const
{
    return m_image ? m_image.get() : nullptr;
}

DWORD CSharedDib::GetImageSize() const
{
    return m_image ? static_cast<DWORD>(m_image->sizeInBytes()) : 0;
}
