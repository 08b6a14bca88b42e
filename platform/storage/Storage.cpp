/*
 * Keeps the elements of a storage in a vector in creation order and finds them by a linear,
 * case-blind search. The 8-bit calls convert the name with Wide and go on to the UTF-16 versions
 * or to Find. Both Create calls go through Replace, which checks the name and keeps names unique,
 * so Find has at most one match. Streams and child storages are owned through pointers, so the
 * addresses handed out survive growth of the vector but not removal or replacement of their
 * element.
 */
#include "platform/storage/Storage.h"

#include <cstring>
#include <utility>

#include "platform/mfc/FileException.h"

namespace {

// NULL becomes the empty name, which Replace never stores, so looking up NULL simply finds
// nothing.
std::u16string Wide(LPCSTR name)
{
    return name ? CString(name).ToUtf16() : std::u16string();
}

// Case folding for names: code page 1252's letters and the other letters of the Latin, Greek
// and Cyrillic blocks that have a case.
char16_t FoldCase(char16_t c)
{
    // 'A' (0x41) becomes 'a' (0x61). The gaps left out of the next ranges, 0xD7 and 0x3A2, are not
    // capital letters.
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<char16_t>(c + 0x50);
    // Greek capitals with tonos.
    if (c == 0x386)
        return 0x3AC;
    // The accented Greek letters lie at irregular distances, hence the separate offsets: 0x388
    // becomes 0x3AD, and 0x38E becomes 0x3CD.
    if ((c >= 0x388 && c <= 0x38A))
        return static_cast<char16_t>(c + 0x25);
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return static_cast<char16_t>(c + 0x3F);
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs its capitals with the next code, even first except in two runs.
    const bool oddFirst = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x100 folds to 0x101 in an even-first run, 0x139 to 0x13A in an odd-first one. 0x130 is left
    // out because the next code, 0x131, is not its small letter.
    const bool evenFirst = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    if ((evenFirst && c % 2 == 0) || (oddFirst && c % 2 == 1))
        return static_cast<char16_t>(c + 1);
    return c;
}

bool SameName(const std::u16string& a, const std::u16string& b)
{
    // Folding maps one unit to one unit, so names of different length cannot match.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

}  // namespace

CStorage::CStorage() = default;

CStorage::~CStorage() = default;

BOOL CStorage::IsValidName(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return FALSE;
    // This counts bytes without the NUL: 31 pass, 32 do not.
    if (std::strlen(name) > static_cast<size_t>(maxNameLength))
        return FALSE;
    return std::strpbrk(name, "/\\:!") == nullptr;
}

BOOL CStorage::IsValidName(const std::u16string& name)
{
    if (name.empty() || name.size() > static_cast<size_t>(maxNameLength))
        return FALSE;
    // Unlike an 8-bit string, a u16string can hold a NUL inside, so that is refused separately.
    return name.find_first_of(u"/\\:!") == std::u16string::npos && name.find(u'\0') == std::u16string::npos;
}

int CStorage::Find(const std::u16string& name) const
{
    for (size_t i = 0; i < m_elements.size(); ++i)
        if (SameName(m_elements[i].name, name))
            return static_cast<int>(i);
    return -1;
}

// Returns an element with neither stream nor storage set; the caller must fill in one of them at
// once, because the rest of the class relies on it. The old contents are destroyed here, so
// pointers to them become invalid.
CStorage::Element& CStorage::Replace(const std::u16string& name)
{
    if (!IsValidName(name))
        AfxThrowFileException(CFileException::badPath, -1, CString::FromUtf16(name));
    const int index = Find(name);
    if (index < 0) {
        m_elements.push_back(Element{name, nullptr, nullptr});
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
    // The 8-bit name is checked as it is: a name too long in bytes is refused as before.
    if (!IsValidName(name))
        AfxThrowFileException(CFileException::badPath, -1, name);
    return CreateStream(Wide(name));
}

CStorageStream* CStorage::CreateStream(const std::u16string& name)
{
    Element& element = Replace(name);
    element.stream = std::make_unique<CStorageStream>(CString::FromUtf16(name));
    return element.stream.get();
}

CStorageStream* CStorage::OpenStream(LPCSTR name)
{
    const int index = Find(Wide(name));
    if (index < 0)
        return nullptr;
    // The pointer is null when the name belongs to a child storage, so that case also returns
    // NULL.
    CStorageStream* stream = m_elements[static_cast<size_t>(index)].stream.get();
    if (stream)
        stream->SeekToBegin();
    return stream;
}

const CStorageStream* CStorage::FindStream(LPCSTR name) const
{
    return FindStream(Wide(name));
}

// Unlike OpenStream, this leaves the stream's position alone.
const CStorageStream* CStorage::FindStream(const std::u16string& name) const
{
    const int index = Find(name);
    return index < 0 ? nullptr : m_elements[static_cast<size_t>(index)].stream.get();
}

CStorage* CStorage::CreateStorage(LPCSTR name)
{
    if (!IsValidName(name))
        AfxThrowFileException(CFileException::badPath, -1, name);
    return CreateStorage(Wide(name));
}

CStorage* CStorage::CreateStorage(const std::u16string& name)
{
    Element& element = Replace(name);
    element.storage = std::make_unique<CStorage>();
    return element.storage.get();
}

CStorage* CStorage::OpenStorage(LPCSTR name)
{
    const int index = Find(Wide(name));
    return index < 0 ? nullptr : m_elements[static_cast<size_t>(index)].storage.get();
}

const CStorage* CStorage::FindStorage(LPCSTR name) const
{
    return FindStorage(Wide(name));
}

const CStorage* CStorage::FindStorage(const std::u16string& name) const
{
    const int index = Find(name);
    return index < 0 ? nullptr : m_elements[static_cast<size_t>(index)].storage.get();
}

BOOL CStorage::Remove(LPCSTR name)
{
    const int index = Find(Wide(name));
    if (index < 0)
        return FALSE;
    // Later elements move up one place, but their streams and storages stay at the same addresses.
    m_elements.erase(m_elements.begin() + index);
    return TRUE;
}

BOOL CStorage::Exists(LPCSTR name) const
{
    return Exists(Wide(name));
}

BOOL CStorage::Exists(const std::u16string& name) const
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
    // A name with a character outside code page 1252 cannot be found again by this 8-bit form; use
    // the UTF-16 list for lookups, as WriteStorage does.
    for (const std::u16string& name : GetStreamNamesUtf16())
        names.push_back(CString::FromUtf16(name));
    return names;
}

std::vector<CString> CStorage::GetStorageNames() const
{
    std::vector<CString> names;
    for (const std::u16string& name : GetStorageNamesUtf16())
        names.push_back(CString::FromUtf16(name));
    return names;
}

std::vector<std::u16string> CStorage::GetStreamNamesUtf16() const
{
    std::vector<std::u16string> names;
    for (const Element& element : m_elements)
        if (element.stream)
            names.push_back(element.name);
    return names;
}

std::vector<std::u16string> CStorage::GetStorageNamesUtf16() const
{
    std::vector<std::u16string> names;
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
    // dest's old tree is destroyed with copy on return. If dest is an ancestor, that tree includes
    // this storage, so nothing here may use a member after the swap.
    dest.Swap(copy);
}

// Exchanges only the vectors and class ids, so pointers to elements stay valid but now belong to
// the other storage.
void CStorage::Swap(CStorage& other) noexcept
{
    m_elements.swap(other.m_elements);
    std::swap(m_classId, other.m_classId);
}
