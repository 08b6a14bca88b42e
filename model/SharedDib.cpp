#include "model/SharedDib.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include "core/DrawUtils.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/win/FileSystem.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/NativePath.h"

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
constexpr int kBmpFileHeaderSize = 14;
constexpr DWORD kBiAlphaBitfields = 6;

BOOL IsCoreHeader(const void* pDib)
{
    return static_cast<const CoreHeader*>(pDib)->bcSize == kCoreHeaderSize;
}

size_t RowBytes(LONG width, WORD bitCount)
{
    return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
}

QRgb OverWhite(QRgb colour)
{
    const int alpha = qAlpha(colour);
    auto blend = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
    return qRgb(blend(qRed(colour)), blend(qGreen(colour)), blend(qBlue(colour)));
}

// A new zeroed packed DIB: the header, 2^bits table entries up to 8 bits, bottom-up rows.
HGLOBAL AllocateDib(LONG width, LONG height, WORD bitCount)
{
    const DWORD colours = bitCount <= 8 ? 1u << bitCount : 0;
    const size_t image = RowBytes(width, bitCount) * static_cast<size_t>(height);
    HGLOBAL hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + colours * 4 + image);
    BITMAPINFOHEADER* pHeader = hDib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(hDib)) : nullptr;
    if (!pHeader) {
        if (hDib)
            GlobalFree(hDib);
        return nullptr;
    }
    pHeader->biSize = sizeof(BITMAPINFOHEADER);
    pHeader->biWidth = width;
    pHeader->biHeight = height;
    pHeader->biPlanes = 1;
    pHeader->biBitCount = bitCount;
    pHeader->biCompression = BI_RGB;
    pHeader->biSizeImage = static_cast<DWORD>(image);
    pHeader->biClrUsed = colours;
    pHeader->biClrImportant = colours;
    GlobalUnlock(hDib);
    return hDib;
}

// Indexed pictures keep their colours as an 8-bit table; the others become 24-bit. Transparent
// parts show the white of the paper.
HGLOBAL PackImage(const QImage& source)
{
    const bool indexed = source.depth() <= 8 && source.colorCount() > 0 && source.colorCount() <= 256;
    const QImage image = indexed ? source.convertToFormat(QImage::Format_Indexed8)
                                 : source.convertToFormat(QImage::Format_ARGB32);
    const WORD bitCount = indexed ? 8 : 24;
    HGLOBAL hDib = AllocateDib(image.width(), image.height(), bitCount);
    BYTE* pBytes = hDib ? static_cast<BYTE*>(GlobalLock(hDib)) : nullptr;
    if (!pBytes)
        return nullptr;
    BYTE* pBits = pBytes + sizeof(BITMAPINFOHEADER) + (indexed ? 256 * 4 : 0);
    if (indexed) {
        RGBQUAD* pTable = reinterpret_cast<RGBQUAD*>(pBytes + sizeof(BITMAPINFOHEADER));
        const QVector<QRgb> colours = image.colorTable();
        for (int i = 0; i < colours.size() && i < 256; ++i) {
            const QRgb c = OverWhite(colours[i]);
            pTable[i] = {static_cast<BYTE>(qBlue(c)), static_cast<BYTE>(qGreen(c)), static_cast<BYTE>(qRed(c)), 0};
        }
    }
    const size_t stride = RowBytes(image.width(), bitCount);
    for (int y = 0; y < image.height(); ++y) {
        BYTE* pRow = pBits + stride * static_cast<size_t>(image.height() - 1 - y);
        if (indexed) {
            std::memcpy(pRow, image.constScanLine(y), static_cast<size_t>(image.width()));
            continue;
        }
        const QRgb* pPixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = OverWhite(pPixels[x]);
            pRow[3 * x] = static_cast<BYTE>(qBlue(c));
            pRow[3 * x + 1] = static_cast<BYTE>(qGreen(c));
            pRow[3 * x + 2] = static_cast<BYTE>(qRed(c));
        }
    }
    GlobalUnlock(hDib);
    return hDib;
}

template <typename T>
T ReadLittleEndian(const QByteArray& bytes, int at)
{
    T value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

// Qt's BMP reader takes the rows a file lacks as blank, so a damaged header could make a
// picture of any size from a few bytes: a BMP file of uncompressed rows must hold them all.
bool IsCutShortBmp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kBmpFileHeaderSize + sizeof(BITMAPINFOHEADER));
    if (head.size() < kBmpFileHeaderSize + static_cast<int>(kCoreHeaderSize) || head[0] != 'B' || head[1] != 'M')
        return false;
    const qint64 fileSize = file.size();
    const DWORD bitsOffset = ReadLittleEndian<DWORD>(head, 10);
    const DWORD headerSize = ReadLittleEndian<DWORD>(head, kBmpFileHeaderSize);
    qint64 width = 0;
    qint64 height = 0;
    WORD bitCount = 0;
    DWORD compression = BI_RGB;
    if (headerSize == kCoreHeaderSize) {
        width = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 4);
        height = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 6);
        bitCount = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 10);
    } else {
        if (head.size() < kBmpFileHeaderSize + static_cast<int>(sizeof(BITMAPINFOHEADER)))
            return true;
        width = ReadLittleEndian<LONG>(head, kBmpFileHeaderSize + 4);
        height = ReadLittleEndian<LONG>(head, kBmpFileHeaderSize + 8);
        bitCount = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 14);
        compression = ReadLittleEndian<DWORD>(head, kBmpFileHeaderSize + 16);
        height = height < 0 ? -height : height;
    }
    const bool plainRows = compression == BI_RGB || compression == BI_BITFIELDS || compression == kBiAlphaBitfields;
    if (!plainRows || width <= 0 || height <= 0 || bitCount == 0 || bitCount > 32)
        return false;   // compressed, or refused by the reader anyway
    const qint64 rowsStart = std::max<qint64>(bitsOffset, kBmpFileHeaderSize + qint64(headerSize));
    if (rowsStart >= fileSize)
        return true;
    return static_cast<quint64>(height) > static_cast<quint64>(fileSize - rowsStart) / RowBytes(static_cast<LONG>(width), bitCount);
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
    // Qt's readers stand in for the picture codecs.
    const QString path = QString::fromStdString(NativePath(lpszPath));
    if (IsCutShortBmp(path))
        return nullptr;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? nullptr : PackImage(image);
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
