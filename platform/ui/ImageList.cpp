#include "platform/ui/ImageList.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/BitmapPixels.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

bool ReadPixels(CBitmap* bitmap, std::vector<COLORREF>* pixels, int* width, int* height)
{
    return bitmap != nullptr && ReadBitmapPixels(static_cast<HBITMAP>(*bitmap), pixels, width, height);
}

// Copies a bitmap of the image's size to the DC with the raster operation.
void Blit(CDC* pDC, HBITMAP bitmap, POINT pt, int width, int height, DWORD rop)
{
    HDC source = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ previous = ::SelectObject(source, bitmap);
    ::BitBlt(pDC->m_hDC, pt.x, pt.y, width, height, source, 0, 0, rop);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
}

}  // namespace

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int)
{
    if (cx <= 0 || cy <= 0 || IsCreated())
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_nFlags = nFlags;
    m_crBk = CLR_NONE;
    m_images.reserve(static_cast<size_t>(std::max(nInitial, 0)));
    return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap bitmap;
    BITMAP info = {};
    if (!bitmap.LoadBitmap(nBitmapID) || bitmap.GetBitmap(&info) == 0)
        return FALSE;
    if (!Create(cx, info.bmHeight, crMask != CLR_NONE ? ILC_MASK : ILC_COLOR, 0, nGrow))
        return FALSE;
    if ((crMask != CLR_NONE ? Add(&bitmap, crMask) : Add(&bitmap, static_cast<CBitmap*>(nullptr))) < 0) {
        DeleteImageList();
        return FALSE;
    }
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!IsCreated())
        return FALSE;
    m_images.clear();
    m_cx = m_cy = 0;
    m_nFlags = 0;
    return TRUE;
}

int CImageList::AddCells(const std::vector<COLORREF>& pixels, const std::vector<bool>& transparent, int width,
                         int height)
{
    int cells = width / m_cx;
    if (cells <= 0)
        return -1;
    int first = GetImageCount();
    for (int cell = 0; cell < cells; ++cell) {
        Image image;
        image.pixels.assign(size_t(m_cx) * size_t(m_cy), kBlack);
        image.transparent.assign(image.pixels.size(), false);
        for (int y = 0; y < std::min(m_cy, height); ++y) {
            for (int x = 0; x < m_cx; ++x) {
                size_t from = size_t(y) * size_t(width) + size_t(cell * m_cx + x);
                size_t to = size_t(y) * size_t(m_cx) + size_t(x);
                image.pixels[to] = pixels[from];
                image.transparent[to] = HasMask() && transparent[from];
            }
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    std::vector<COLORREF> pixels, mask;
    int width = 0, height = 0, maskWidth = 0, maskHeight = 0;
    if (!IsCreated() || !ReadPixels(pbmImage, &pixels, &width, &height))
        return -1;
    std::vector<bool> transparent(pixels.size(), false);
    if (HasMask() && ReadPixels(pbmMask, &mask, &maskWidth, &maskHeight)) {
        for (int y = 0; y < std::min(height, maskHeight); ++y)
            for (int x = 0; x < std::min(width, maskWidth); ++x)
                transparent[size_t(y) * size_t(width) + size_t(x)] = mask[size_t(y) * size_t(maskWidth) + size_t(x)] != kBlack;
    }
    return AddCells(pixels, transparent, width, height);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    std::vector<COLORREF> pixels;
    int width = 0, height = 0;
    if (!IsCreated() || !ReadPixels(pbmImage, &pixels, &width, &height))
        return -1;
    std::vector<bool> transparent(pixels.size(), false);
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (HasMask() && pixels[i] == (crMask & 0xFFFFFF)) {
            transparent[i] = true;
            pixels[i] = kBlack;
        }
    }
    return AddCells(pixels, transparent, width, height);
}

BOOL CImageList::Remove(int nImage)
{
    if (nImage == -1 && IsCreated()) {
        m_images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    m_images.erase(m_images.begin() + nImage);
    return TRUE;
}

BOOL CImageList::GetImageSize(int* cx, int* cy) const
{
    if (!IsCreated() || cx == nullptr || cy == nullptr)
        return FALSE;
    *cx = m_cx;
    *cy = m_cy;
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF cr)
{
    COLORREF previous = m_crBk;
    m_crBk = cr;
    return previous;
}

void CImageList::BlitOpaque(CDC* pDC, const std::vector<COLORREF>& pixels, POINT pt) const
{
    HBITMAP bitmap = BitmapFromPixels(pixels, m_cx, m_cy);
    if (bitmap == nullptr)
        return;
    Blit(pDC, bitmap, pt, m_cx, m_cy, SRCCOPY);
    ::DeleteObject(bitmap);
}

// Invert by the image, clear where it is opaque, invert again: the image shows where the mask
// is black and the background stays where it is white.
void CImageList::BlitTransparent(CDC* pDC, const Image& image, POINT pt) const
{
    std::vector<COLORREF> mask(image.transparent.size());
    std::transform(image.transparent.begin(), image.transparent.end(), mask.begin(),
                   [](bool clear) { return clear ? kWhite : kBlack; });
    HBITMAP colors = BitmapFromPixels(image.pixels, m_cx, m_cy);
    HBITMAP stencil = BitmapFromPixels(mask, m_cx, m_cy);
    if (colors != nullptr && stencil != nullptr) {
        Blit(pDC, colors, pt, m_cx, m_cy, SRCINVERT);
        Blit(pDC, stencil, pt, m_cx, m_cy, SRCAND);
        Blit(pDC, colors, pt, m_cx, m_cy, SRCINVERT);
    }
    if (colors != nullptr)
        ::DeleteObject(colors);
    if (stencil != nullptr)
        ::DeleteObject(stencil);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    if (pDC == nullptr || pDC->m_hDC == nullptr || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    const Image& image = m_images[static_cast<size_t>(nImage)];
    if ((nStyle & ILD_MASK) != 0) {
        std::vector<COLORREF> mask(image.transparent.size());
        std::transform(image.transparent.begin(), image.transparent.end(), mask.begin(),
                       [](bool clear) { return clear ? kWhite : kBlack; });
        BlitOpaque(pDC, mask, pt);
        return TRUE;
    }
    bool transparent = (nStyle & ILD_TRANSPARENT) != 0 || m_crBk == CLR_NONE;
    if (HasMask() && transparent) {
        BlitTransparent(pDC, image, pt);
        return TRUE;
    }
    std::vector<COLORREF> pixels = image.pixels;
    if (HasMask() && m_crBk != CLR_DEFAULT) {
        for (size_t i = 0; i < pixels.size(); ++i)
            if (image.transparent[i])
                pixels[i] = m_crBk & 0xFFFFFF;
    }
    BlitOpaque(pDC, pixels, pt);
    return TRUE;
}
