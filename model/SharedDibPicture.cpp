// The shared bitmap as a placed picture: drawn into four corner points on screens, printers and
// off-screen bitmaps, and its pixels written out for the vector writers.
#include "model/SharedDib.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/DoublePoint.h"
#include "model/DibPixelReader.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/mfc/File.h"
#include "platform/win/GlobalMemory.h"

namespace {

constexpr int kMaxRenderDpi = 300;
constexpr int kRenderDpiStep = 50;
constexpr int kBytesPerRenderedPixel = 4;
// Below this many document units off the axes a placed picture counts as upright.
constexpr double kUprightTolerance = 0.01;
constexpr int kHexLineDigits = 60;

// The DIB locked for reading while the object lives; null when it is not a readable picture.
class ReadableDib {
public:
    explicit ReadableDib(HGLOBAL hDib) : m_hDib(hDib)
    {
        const void* pBytes = hDib ? GlobalLock(hDib) : nullptr;
        if (pBytes && CSharedDib::IsValidPackedDib(pBytes, GlobalSize(hDib)))
            m_pBytes = pBytes;
        else if (pBytes)
            GlobalUnlock(hDib);
    }
    ~ReadableDib()
    {
        if (m_pBytes)
            GlobalUnlock(m_hDib);
    }
    ReadableDib(const ReadableDib&) = delete;
    ReadableDib& operator=(const ReadableDib&) = delete;
    const void* Get() const { return m_pBytes; }

private:
    HGLOBAL m_hDib;
    const void* m_pBytes = nullptr;
};

// Whether corner 1 lies straight right of corner 0 and corner 3 straight below it, so that the
// DC's own mapping can stretch the picture into the bounds.
BOOL IsUpright(const CPoint corners[4])
{
    const double edgeX = corners[1].x - corners[0].x;
    const double edgeY = corners[3].y - corners[0].y;
    if (edgeX <= 0 || edgeY <= 0)
        return FALSE;
    return std::fabs(corners[1].y - corners[0].y) / edgeX < kUprightTolerance &&
           std::fabs(corners[3].x - corners[0].x) / edgeY < kUprightTolerance;
}

CRect DeviceBounds(const POINT points[4])
{
    CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < 4; ++i) {
        box.left = std::min<LONG>(box.left, points[i].x);
        box.top = std::min<LONG>(box.top, points[i].y);
        box.right = std::max<LONG>(box.right, points[i].x);
        box.bottom = std::max<LONG>(box.bottom, points[i].y);
    }
    // The last column and row of the parallelogram are pixels of it too.
    box.right += 1;
    box.bottom += 1;
    return box;
}

// Unites the regions pairwise, so that many row runs cost n log n rather than n squared.
HRGN UniteAll(std::vector<HRGN>& parts)
{
    if (parts.empty())
        return CreateRectRgn(0, 0, 0, 0);
    while (parts.size() > 1) {
        std::vector<HRGN> next;
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            CombineRgn(parts[i], parts[i], parts[i + 1], RGN_OR);
            DeleteObject(parts[i + 1]);
            next.push_back(parts[i]);
        }
        if (parts.size() % 2)
            next.push_back(parts.back());
        parts.swap(next);
    }
    return parts.front();
}

// The device pixels of dest covered by the pixels of the image (a 24-bit DIB stretched over
// dest) whose colour is not the transparent one, as row runs; empty when there are none.
HRGN OpaqueRegion(const BYTE* pImage, COLORREF clear, const CRect& dest)
{
    const CDibPixelReader reader(pImage);
    const int width = reader.Width(), height = reader.Height();
    const BYTE key[3] = {GetBValue(clear), GetGValue(clear), GetRValue(clear)};
    auto deviceX = [&](int x) { return dest.left + static_cast<LONG>(static_cast<LONGLONG>(x) * dest.Width() / width); };
    auto deviceY = [&](int y) { return dest.top + static_cast<LONG>(static_cast<LONGLONG>(y) * dest.Height() / height); };
    std::vector<BYTE> row(static_cast<size_t>(width) * 3);
    std::vector<HRGN> runs;
    for (int y = 0; y < height; ++y) {
        const LONG top = deviceY(y), bottom = deviceY(y + 1);
        if (top == bottom)
            continue;
        // Memory rows run bottom-up.
        reader.ReadRow(height - 1 - y, row.data());
        auto opaque = [&](int x) { return std::memcmp(&row[static_cast<size_t>(x) * 3], key, 3) != 0; };
        for (int x = 0; x < width;) {
            if (!opaque(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && opaque(x))
                ++x;
            runs.push_back(CreateRectRgn(deviceX(start), top, deviceX(x), bottom));
        }
    }
    return UniteAll(runs);
}

void AppendHex(char* pLine, int& position, BYTE value)
{
    static const char kDigits[] = "0123456789ABCDEF";
    pLine[position++] = kDigits[value >> 4];
    pLine[position++] = kDigits[value & 0x0F];
}

}  // namespace

int CSharedDib::GetRenderResolution(double pixelArea, ULONGLONG limit)
{
    if (pixelArea <= 0)
        return kMaxRenderDpi;
    int dpi = static_cast<int>(std::sqrt(static_cast<double>(limit) / pixelArea) * 720.0);
    // Cutting to a multiple of 50 would reach 0 for very large areas; a picture still needs a pixel.
    if (dpi >= kRenderDpiStep)
        dpi = dpi / kRenderDpiStep * kRenderDpiStep;
    return std::clamp(dpi, 1, kMaxRenderDpi);
}

int CSharedDib::DrawPicture(CDC* pDC, const CRect& bounds, const CPoint corners[4], int /*nMode*/,
                            CPalette* pPalette)
{
    if (!m_hDib || !pDC || m_size.cx <= 0 || m_size.cy <= 0)
        return 0;
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    // A transparent picture goes through device pixels, where its clear pixels are cut away.
    if (!m_bTransparent && IsUpright(corners)) {
        CRect dest(corners[0], corners[2]);
        if (dest.IsRectEmpty())
            dest = bounds;
        return Paint(pDC, dest, CRect(0, 0, m_size.cx, m_size.cy), kPaintStretchDIBits, pPalette);
    }
    POINT device[4];
    for (int i = 0; i < 4; ++i)
        device[i] = corners[i];
    pDC->LPtoDP(device, 4);
    const CRect dest = DeviceBounds(device);
    if (dest.Width() <= 1 && dest.Height() <= 1)
        return 0;
    // A destination larger than the memory limit is resampled at a lower resolution and stretched.
    const double area = static_cast<double>(dest.Width()) * dest.Height();
    double scale = 1.0;
    if (area * kBytesPerRenderedPixel > static_cast<double>(GetMemoryLimit()))
        scale = std::sqrt(static_cast<double>(GetMemoryLimit()) / (area * kBytesPerRenderedPixel));
    const int width = std::max(1, static_cast<int>(dest.Width() * scale));
    const int height = std::max(1, static_cast<int>(dest.Height() * scale));
    DoublePoint local[4];
    for (int i = 0; i < 4; ++i)
        local[i] = {(device[i].x - dest.left + 0.5) * width / dest.Width(),
                    (device[i].y - dest.top + 0.5) * height / dest.Height()};
    HGLOBAL hImage = RenderParallelogram(width, height, local);
    if (!hImage)
        return 0;
    int result = 0;
    if (const BYTE* pImage = static_cast<const BYTE*>(GlobalLock(hImage))) {
        const int saved = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
        CRgn polygon;
        if (polygon.CreatePolygonRgn(device, 4, ALTERNATE))
            pDC->SelectClipRgn(&polygon, RGN_AND);
        if (m_bTransparent) {
            // Outside the corners the image is white, which the polygon clip cuts away already.
            CRgn shown;
            shown.Attach(OpaqueRegion(pImage, m_crTransparent, dest));
            pDC->SelectClipRgn(&shown, RGN_AND);
        }
        CPalette* pOldPalette = nullptr;
        if (pPalette) {
            pOldPalette = pDC->SelectPalette(pPalette, FALSE);
            pDC->RealizePalette();
        }
        const int oldStretch = pDC->SetStretchBltMode(COLORONCOLOR);
        result = pDC->StretchDIBits(dest.left, dest.top, dest.Width(), dest.Height(), 0, 0, width, height,
                                    FindDIBBits(pImage), reinterpret_cast<const BITMAPINFO*>(pImage),
                                    DIB_RGB_COLORS, SRCCOPY);
        pDC->SetStretchBltMode(oldStretch);
        if (pPalette)
            pDC->SelectPalette(pOldPalette, TRUE);
        pDC->RestoreDC(saved);
        GlobalUnlock(hImage);
    }
    GlobalFree(hImage);
    return result;
}

HGLOBAL CSharedDib::RenderParallelogram(int width, int height, const DoublePoint corners[4]) const
{
    ReadableDib source(m_hDib);
    if (!source.Get() || width <= 0 || height <= 0)
        return nullptr;
    // p = corner 0 + a (corner 1 - corner 0) + b (corner 3 - corner 0), solved for (a, b).
    const double ux = corners[1].x - corners[0].x, uy = corners[1].y - corners[0].y;
    const double vx = corners[3].x - corners[0].x, vy = corners[3].y - corners[0].y;
    const double det = ux * vy - uy * vx;
    if (std::fabs(det) < 1e-9)
        return nullptr;
    HGLOBAL hResult = CreateDIB(width, height, nullptr, 24);
    BYTE* pResult = hResult ? static_cast<BYTE*>(GlobalLock(hResult)) : nullptr;
    if (!pResult) {
        if (hResult)
            GlobalFree(hResult);
        return nullptr;
    }
    const CDibPixelReader reader(source.Get());
    const int sourceWidth = reader.Width();
    const int sourceHeight = reader.Height();
    std::vector<BYTE> sourceRows(static_cast<size_t>(sourceWidth) * sourceHeight * 3);
    for (int y = 0; y < sourceHeight; ++y)
        reader.ReadRow(y, &sourceRows[static_cast<size_t>(y) * sourceWidth * 3]);
    BYTE* pBits = FindDIBBits(pResult);
    const size_t rowBytes = static_cast<size_t>(DIBRowSize(width, 24));
    std::memset(pBits, 0xFF, rowBytes * height);
    for (int y = 0; y < height; ++y) {
        BYTE* pRow = pBits + rowBytes * (height - 1 - y);
        const double py = y + 0.5 - corners[0].y;
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5 - corners[0].x;
            const double a = (px * vy - py * vx) / det;
            const double b = (ux * py - uy * px) / det;
            if (a < 0 || a >= 1 || b < 0 || b >= 1)
                continue;
            const int sx = std::min(sourceWidth - 1, static_cast<int>(a * sourceWidth));
            // Source rows are bottom-up; b runs down from the top edge.
            const int sy = sourceHeight - 1 - std::min(sourceHeight - 1, static_cast<int>(b * sourceHeight));
            std::memcpy(pRow + x * 3, &sourceRows[(static_cast<size_t>(sy) * sourceWidth + sx) * 3], 3);
        }
    }
    GlobalUnlock(hResult);
    return hResult;
}

// ---- Pixel output -------------------------------------------------------------------------------

void CSharedDib::WriteHexPixels(CFile* pFile, int /*nComponents*/) const
{
    ReadableDib dib(m_hDib);
    if (!dib.Get() || !pFile)
        return;
    const CDibPixelReader reader(dib.Get());
    std::vector<BYTE> row(static_cast<size_t>(reader.Width()) * 3);
    char line[kHexLineDigits + 2];
    line[0] = '%';
    int position = 1;
    for (int y = 0; y < reader.Height(); ++y) {
        reader.ReadRow(y, row.data());
        for (int x = 0; x < reader.Width(); ++x) {
            const BYTE* pBgr = &row[static_cast<size_t>(x) * 3];
            for (int channel = 2; channel >= 0; --channel) {
                AppendHex(line, position, pBgr[channel]);
                if (position == kHexLineDigits + 1) {
                    line[position++] = '\n';
                    pFile->Write(line, static_cast<UINT>(position));
                    position = 1;
                }
            }
        }
    }
    line[position++] = '\n';
    pFile->Write(line, static_cast<UINT>(position));
}

void CSharedDib::WritePixelBytes(CFile* pFile, int /*nComponents*/) const
{
    ReadableDib dib(m_hDib);
    if (!dib.Get() || !pFile)
        return;
    const CDibPixelReader reader(dib.Get());
    std::vector<BYTE> row(static_cast<size_t>(reader.Width()) * 3);
    for (int y = 0; y < reader.Height(); ++y) {
        reader.ReadRow(y, row.data());
        for (size_t i = 0; i < row.size(); i += 3)
            std::swap(row[i], row[i + 2]);
        if (!row.empty())
            pFile->Write(row.data(), static_cast<UINT>(row.size()));
    }
    pFile->Write("\n", 1);
}

BOOL CSharedDib::FlipRows()
{
    HGLOBAL hFlipped = nullptr;
    {
        ReadableDib dib(m_hDib);
        if (!dib.Get())
            return FALSE;
        const WORD bits = DIBBitCount(dib.Get());
        if (bits != 24 && bits != 32)
            return FALSE;
        const LONG width = DIBWidth(dib.Get());
        const LONG height = std::labs(DIBHeight(dib.Get()));
        hFlipped = CreateDIB(width, height, nullptr, bits);
        BYTE* pDest = hFlipped ? static_cast<BYTE*>(GlobalLock(hFlipped)) : nullptr;
        if (!pDest) {
            if (hFlipped)
                GlobalFree(hFlipped);
            return FALSE;
        }
        const size_t rowBytes = static_cast<size_t>(DIBRowSize(width, bits));
        const size_t pixelBytes = bits / 8;
        const BYTE* pSourceBits = FindDIBBits(dib.Get());
        BYTE* pDestBits = FindDIBBits(pDest);
        for (LONG r = 0; r < height; ++r) {
            const BYTE* pFrom = pSourceBits + rowBytes * (height - 1 - r);
            BYTE* pTo = pDestBits + rowBytes * r;
            for (LONG x = 0; x < width; ++x)
                std::memcpy(pTo + x * pixelBytes, pFrom + x * pixelBytes, 3);
        }
        GlobalUnlock(hFlipped);
    }
    ReplaceDIB(hFlipped);
    return TRUE;
}
