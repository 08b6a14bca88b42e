#include "platform/storage/Storage.h"

#include <cstring>
#include <utility>

#include "platform/mfc/FileException.h"

CStorage::CStorage() = default;

CStorage::~CStorage() = default;

BOOL CStorage::IsValidName(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return FALSE;
    if (std::strlen(name) > static_cast<size_t>(maxNameLength))
        return FALSE;
    return std::strpbrk(name, "/\\:!") == nullptr;
}

int CStorage::Find(LPCSTR name) const
{
    for (size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].name.CompareNoCase(name) == 0)
            return static_cast<int>(i);
    return -1;
}

CStorage::Element& CStorage::Replace(LPCSTR name)
{
    if (!IsValidName(name))
        AfxThrowFileException(CFileException::badPath, -1, name);
    const int index = Find(name);
    if (index < 0) {
        m_elements.push_back(Element{CString(name), nullptr, nullptr});
        return m_elements.back();
    }
    // A replaced element keeps its place in the enumeration order but takes the new spelling.
    Element& element = m_elements[static_cast<size_t>(index)];
    element.name = name;
    element.stream.reset();
    element.storage.reset();
    return element;
}

CStorageStream* CStorage::CreateStream(LPCSTR name)
{
    Element& element = Replace(name);
    element.stream = std::make_unique<CStorageStream>(name);
    return element.stream.get();
}

CStorageStream* CStorage::OpenStream(LPCSTR name)
{
    const int index = Find(name);
    if (index < 0)
        return nullptr;
    CStorageStream* stream = m_elements[static_cast<size_t>(index)].stream.get();
    if (stream)
        stream->SeekToBegin();
    return stream;
}

const CStorageStream* CStorage::FindStream(LPCSTR name) const
{
    const int index = Find(name);
    return index < 0 ? nullptr : m_elements[static_cast<size_t>(index)].stream.get();
}

CStorage* CStorage::CreateStorage(LPCSTR name)
{
    Element& element = Replace(name);
    element.storage = std::make_unique<CStorage>();
    return element.storage.get();
}

CStorage* CStorage::OpenStorage(LPCSTR name)
{
    const int index = Find(name);
    return index < 0 ? nullptr : m_elements[static_cast<size_t>(index)].storage.get();
}

const CStorage* CStorage::FindStorage(LPCSTR name) const
{
    const int index = Find(name);
    return index < 0 ? nullptr : m_elements[static_cast<size_t>(index)].storage.get();
}

BOOL CStorage::Remove(LPCSTR name)
{
    const int index = Find(name);
    if (index < 0)
        return FALSE;
    m_elements.erase(m_elements.begin() + index);
    return TRUE;
}

BOOL CStorage::Exists(LPCSTR name) const
{
    return Find(name) >= 0;
}

void CStorage::RemoveAll()
{
    m_elements.clear();
}

std::vector<CString> CStorage::GetStreamNames() const
{
    std::vector<CString> names;
    for (const Element& element : m_elements)
        if (element.stream)
            names.push_back(element.name);
    return names;
}

std::vector<CString> CStorage::GetStorageNames() const
{
    std::vector<CString> names;
    for (const Element& element : m_elements)
        if (element.storage)
            names.push_back(element.name);
    return names;
}

void CStorage::CopyTo(CStorage& dest) const
{
    if (&dest == this)
        return;
    // Built aside first so that copying into one's own descendant reads an unchanged source.
    CStorage copy;
    copy.m_classId = m_classId;
    for (const Element& element : m_elements) {
        if (element.stream)
            copy.CreateStream(element.name)->SetData(element.stream->GetData());
        else
            element.storage->CopyTo(*copy.CreateStorage(element.name));
    }
    dest.Swap(copy);
}

void CStorage::Swap(CStorage& other) noexcept
{
    m_elements.swap(other.m_elements);
    std::swap(m_classId, other.m_classId);
}
