#include "model/SharedDib.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/DrawUtils.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PictureFile.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/win/FileSystem.h"
#include "platform/win/GlobalMemory.h"

IMPLEMENT_SERIAL(CSharedDib, CObject, 1)

namespace {

// The header older pictures carry.
#pragma pack(push, 1)
struct CoreHeader {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};
#pragma pack(pop)

constexpr DWORD kCoreHeaderSize = sizeof(CoreHeader);
constexpr WORD kPaletteVersion = 0x300;

BOOL IsCoreHeader(const void* pDib)
{
    return static_cast<const CoreHeader*>(pDib)->bcSize == kCoreHeaderSize;
}

size_t RowBytes(LONG width, WORD bitCount)
{
    return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
}

}  // namespace

// ---- The locked DIB -------------------------------------------------------------------------------

CSharedDib::LockedDib::LockedDib(HGLOBAL hDib)
    : m_hDib(hDib), m_pBytes(hDib ? static_cast<const BYTE*>(GlobalLock(hDib)) : nullptr)
{
}

CSharedDib::LockedDib::~LockedDib()
{
    if (m_pBytes)
        GlobalUnlock(m_hDib);
}

const BYTE* CSharedDib::LockedDib::Bits() const
{
    const DWORD headerSize = *reinterpret_cast<const DWORD*>(m_pBytes);
    return m_pBytes + headerSize + GetColorTableSize(m_pBytes);
}

// ---- Construction ---------------------------------------------------------------------------------

CSharedDib::CSharedDib() = default;

CSharedDib::CSharedDib(LPCSTR lpszPath) : m_strPath(lpszPath)
{
    CString found;
    if (!m_strPath.IsEmpty() && GetFileAttributes(m_strPath) == INVALID_FILE_ATTRIBUTES &&
        CDrawUtils::ResolveLinkedFile(m_strPath, found))
        m_strPath = found;
    Load(m_strPath);
}

CSharedDib::CSharedDib(HGLOBAL hDib) : m_hDib(hDib)
{
    InitDIBData(TRUE);
}

CSharedDib::~CSharedDib()
{
    FreeDIB();
}

void CSharedDib::FreeDIB()
{
    delete m_pPalette;
    m_pPalette = nullptr;
    if (m_hDib)
        GlobalFree(m_hDib);
    m_hDib = nullptr;
    m_size = CSize(0, 0);
}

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
    FreeDIB();
    if (path.IsEmpty())
        return FALSE;
    m_hDib = LoadFile(path);
    InitDIBData(TRUE);
    return m_hDib != nullptr;
}

HGLOBAL CSharedDib::LoadFile(LPCSTR lpszPath)
{
    return ReadPictureFileAsDib(lpszPath);
}

void CSharedDib::InitDIBData(BOOL bMakePalette)
{
    bool valid = false;
    {
        LockedDib dib(m_hDib);
        if (!dib.Get())
            return;
        valid = IsValidPackedDib(dib.Get(), GlobalSize(m_hDib));
    }
    // A DIB whose header promises more than its memory holds is no picture.
    if (!valid) {
        FreeDIB();
        return;
    }
    LockedDib dib(m_hDib);
    m_size = CSize(GetHeaderWidth(dib.Get()), GetHeaderHeight(dib.Get()));
    if (bMakePalette && GetColorCount(dib.Get()) > 0)
        CreateDIBPalette();
}

// ---- Header queries -------------------------------------------------------------------------------

LONG CSharedDib::GetHeaderWidth(const void* pDib)
{
    if (!pDib)
        return 0;
    if (IsCoreHeader(pDib))
        return static_cast<const CoreHeader*>(pDib)->bcWidth;
    return static_cast<const BITMAPINFOHEADER*>(pDib)->biWidth;
}

LONG CSharedDib::GetHeaderHeight(const void* pDib)
{
    if (!pDib)
        return 0;
    if (IsCoreHeader(pDib))
        return static_cast<const CoreHeader*>(pDib)->bcHeight;
    return static_cast<const BITMAPINFOHEADER*>(pDib)->biHeight;
}

DWORD CSharedDib::GetColorCount(const void* pDib)
{
    if (!pDib)
        return 0;
    WORD bitCount = 0;
    if (IsCoreHeader(pDib)) {
        bitCount = static_cast<const CoreHeader*>(pDib)->bcBitCount;
    } else {
        const BITMAPINFOHEADER* pHeader = static_cast<const BITMAPINFOHEADER*>(pDib);
        bitCount = pHeader->biBitCount;
        // Never more entries than the depth can index (nor than a palette holds).
        const DWORD limit = bitCount <= 8 ? 1u << bitCount : 256u;
        if (pHeader->biClrUsed != 0)
            return std::min<DWORD>(pHeader->biClrUsed, limit);
    }
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

BOOL CSharedDib::IsValidPackedDib(const void* pDib, size_t size)
{
    if (!pDib || size < kCoreHeaderSize)
        return FALSE;
    DWORD headerSize = 0;
    std::memcpy(&headerSize, pDib, sizeof headerSize);
    LONGLONG width = 0;
    LONGLONG height = 0;
    WORD bitCount = 0;
    if (headerSize == kCoreHeaderSize) {
        CoreHeader core;
        std::memcpy(&core, pDib, sizeof core);
        width = core.bcWidth;
        height = core.bcHeight;
        bitCount = core.bcBitCount;
    } else {
        BITMAPINFOHEADER header;
        if (headerSize < sizeof header || headerSize > size)
            return FALSE;
        std::memcpy(&header, pDib, sizeof header);
        // The packed DIBs of pictures are plain rows; compressed or masked ones are not made here.
        if (header.biCompression != BI_RGB || header.biPlanes != 1)
            return FALSE;
        width = header.biWidth;
        height = header.biHeight < 0 ? -static_cast<LONGLONG>(header.biHeight) : header.biHeight;
        bitCount = header.biBitCount;
    }
    if (width <= 0 || height <= 0 ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32))
        return FALSE;
    const size_t before = static_cast<size_t>(headerSize) + GetColorTableSize(pDib);
    if (before > size)
        return FALSE;
    // Divided rather than multiplied, so that no size wraps around.
    return static_cast<ULONGLONG>(height) <= (size - before) / RowBytes(static_cast<LONG>(width), bitCount);
}

DWORD CSharedDib::GetColorTableSize(const void* pDib)
{
    return GetColorCount(pDib) * (pDib && IsCoreHeader(pDib) ? 3 : 4);
}

DWORD CSharedDib::GetImageSize() const
{
    return m_hDib ? static_cast<DWORD>(GlobalSize(m_hDib)) : 0;
}

CSize CSharedDib::GetDIBSize() const
{
    return m_hDib ? m_size : CSize(1, 1);
}

WORD CSharedDib::GetBitCount() const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return 0;
    if (IsCoreHeader(dib.Get()))
        return reinterpret_cast<const CoreHeader*>(dib.Get())->bcBitCount;
    return reinterpret_cast<const BITMAPINFOHEADER*>(dib.Get())->biBitCount;
}

BOOL CSharedDib::CreateDIBPalette()
{
    LockedDib dib(m_hDib);
    const DWORD count = GetColorCount(dib.Get());
    if (!dib.Get() || count == 0)
        return FALSE;
    std::vector<BYTE> block(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = kPaletteVersion;
    pLog->palNumEntries = static_cast<WORD>(count);
    const BOOL core = IsCoreHeader(dib.Get());
    const DWORD headerSize = *reinterpret_cast<const DWORD*>(dib.Get());
    const BYTE* pTable = dib.Get() + headerSize;
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* pEntry = pTable + i * (core ? 3 : 4);
        pLog->palPalEntry[i] = {pEntry[2], pEntry[1], pEntry[0], 0};
    }
    delete m_pPalette;
    m_pPalette = new CPalette;
    return m_pPalette->CreatePalette(pLog);
}
