#include "platform/ui/ToolImageStrip.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/BitmapPixels.h"

namespace {

const COLORREF kStripWhite = RGB(255, 255, 255);
const COLORREF kStripBlack = RGB(0, 0, 0);

// Toolbar pictures are drawn in the classic button colours; each stands for a system colour.
COLORREF SystemColorFor(COLORREF color)
{
    switch (color) {
    case RGB(0, 0, 0): return GetSysColor(COLOR_BTNTEXT);
    case RGB(128, 128, 128): return GetSysColor(COLOR_BTNSHADOW);
    case RGB(192, 192, 192): return GetSysColor(COLOR_BTNFACE);
    case RGB(255, 255, 255): return GetSysColor(COLOR_BTNHIGHLIGHT);
    default: return color;
    }
}

// A disabled picture is embossed from its dark pixels, those darker than the button face:
// white and the light colours of a picture (a page, a highlight) stay face-coloured, as they
// do on Windows, rather than turning the whole picture into one grey block.
bool IsDark(COLORREF color)
{
    const int luma = (299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color)) / 1000;
    return luma < 192;
}

void DeleteBitmap(HBITMAP& bitmap)
{
    if (bitmap != nullptr)
        ::DeleteObject(bitmap);
    bitmap = nullptr;
}

}  // namespace

CToolImageStrip::~CToolImageStrip() { ReleaseBitmaps(); }

BOOL CToolImageStrip::SetBitmap(HBITMAP bitmap)
{
    ReleaseBitmaps();
    m_pixels.clear();
    m_kinds.clear();
    m_width = m_height = 0;
    std::vector<COLORREF> colors;
    if (!ReadBitmapPixels(bitmap, &colors, &m_width, &m_height)) {
        m_width = m_height = 0;
        return FALSE;
    }
    m_pixels.reserve(colors.size());
    m_kinds.reserve(colors.size());
    for (COLORREF color : colors) {
        m_kinds.push_back(color == RGB(192, 192, 192) ? background : IsDark(color) ? ink : light);
        m_pixels.push_back(SystemColorFor(color));
    }
    return TRUE;
}

void CToolImageStrip::SetCellSize(CSize size)
{
    if (size == m_cell)
        return;
    m_cell = size;
    // The embossed forms are made cell by cell.
    ReleaseBitmaps();
}

int CToolImageStrip::GetImageCount() const { return m_cell.cx > 0 ? m_width / m_cell.cx : 0; }

void CToolImageStrip::Draw(CDC* pDC, int index, int x, int y, BOOL bEmbossed) const
{
    if (pDC == nullptr || index < 0 || index >= GetImageCount() || m_cell.cy <= 0)
        return;
    if (m_hbmImage == nullptr)
        BuildBitmaps();
    if (bEmbossed)
        BlitTransparent(pDC, m_hbmEmbossed, m_hbmEmbossedMask, index, x, y);
    else
        BlitTransparent(pDC, m_hbmImage, m_hbmMask, index, x, y);
}

void CToolImageStrip::BuildBitmaps() const
{
    ReleaseBitmaps();
    size_t count = m_pixels.size();
    std::vector<COLORREF> mask(count);
    for (size_t i = 0; i < count; ++i)
        mask[i] = m_kinds[i] == background ? kStripWhite : kStripBlack;

    // A disabled picture keeps only its ink, cut into the face: highlight one pixel down and
    // right of each inked pixel, then shadow on the ink itself; the highlight stays in its cell.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::vector<COLORREF> embossed(count, face);
    std::vector<COLORREF> embossedMask(count, kStripWhite);
    auto at = [this](int px, int py) { return size_t(py) * size_t(m_width) + size_t(px); };
    for (int py = 0; py + 1 < m_height; ++py) {
        for (int px = 0; px + 1 < m_width; ++px) {
            bool sameCell = m_cell.cx <= 0 || (px + 1) % m_cell.cx != 0;
            if (m_kinds[at(px, py)] == ink && sameCell) {
                embossed[at(px + 1, py + 1)] = GetSysColor(COLOR_BTNHIGHLIGHT);
                embossedMask[at(px + 1, py + 1)] = kStripBlack;
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (m_kinds[i] == ink) {
            embossed[i] = GetSysColor(COLOR_BTNSHADOW);
            embossedMask[i] = kStripBlack;
        }
    }
    m_hbmImage = BitmapFromPixels(m_pixels, m_width, m_height);
    m_hbmMask = BitmapFromPixels(mask, m_width, m_height);
    m_hbmEmbossed = BitmapFromPixels(embossed, m_width, m_height);
    m_hbmEmbossedMask = BitmapFromPixels(embossedMask, m_width, m_height);
}

void CToolImageStrip::ReleaseBitmaps() const
{
    DeleteBitmap(m_hbmImage);
    DeleteBitmap(m_hbmMask);
    DeleteBitmap(m_hbmEmbossed);
    DeleteBitmap(m_hbmEmbossedMask);
}

void CToolImageStrip::BlitTransparent(CDC* pDC, HBITMAP image, HBITMAP mask, int index, int x, int y) const
{
    if (image == nullptr || mask == nullptr)
        return;
    int height = std::min(static_cast<int>(m_cell.cy), m_height);
    int xSrc = index * m_cell.cx;
    HDC source = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ previous = ::SelectObject(source, image);
    // Invert by the picture, clear where it is opaque, invert again: the picture shows where
    // the mask is black and the background stays where it is white.
    ::BitBlt(pDC->m_hDC, x, y, m_cell.cx, height, source, xSrc, 0, SRCINVERT);
    ::SelectObject(source, mask);
    ::BitBlt(pDC->m_hDC, x, y, m_cell.cx, height, source, xSrc, 0, SRCAND);
    ::SelectObject(source, image);
    ::BitBlt(pDC->m_hDC, x, y, m_cell.cx, height, source, xSrc, 0, SRCINVERT);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
}
