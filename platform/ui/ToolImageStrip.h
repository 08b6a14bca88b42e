// The button images of a toolbar: one bitmap strip of equal cells in the system's button
// colours, drawn over any background, as they are or embossed for a disabled button.
#pragma once

#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Size.h"

class CDC;

class CToolImageStrip {
public:
    CToolImageStrip() = default;
    ~CToolImageStrip();
    CToolImageStrip(const CToolImageStrip&) = delete;
    CToolImageStrip& operator=(const CToolImageStrip&) = delete;

    // Takes the pictures of the bitmap (any depth); FALSE, and the strip left empty, when the
    // handle is no bitmap.
    BOOL SetBitmap(HBITMAP bitmap);
    void SetCellSize(CSize size);
    BOOL IsEmpty() const { return m_pixels.empty(); }
    int GetImageCount() const;

    // Draws cell index with its top-left corner at (x, y); nothing for a cell the strip lacks.
    void Draw(CDC* pDC, int index, int x, int y, BOOL bEmbossed) const;

private:
    // Each pixel's part in the picture, decided from its colour before the system colours are
    // put in: light grey is the button face showing through; of the rest, the dark pixels are
    // the ink that a disabled button shows embossed and the light ones drop out there.
    enum Kind : unsigned char { background, light, ink };

    std::vector<COLORREF> m_pixels;   // rows top first, in the system colours
    std::vector<Kind> m_kinds;
    int m_width = 0;
    int m_height = 0;
    CSize m_cell{16, 15};
    mutable HBITMAP m_hbmImage = nullptr;
    mutable HBITMAP m_hbmMask = nullptr;
    mutable HBITMAP m_hbmEmbossed = nullptr;
    mutable HBITMAP m_hbmEmbossedMask = nullptr;

    void BuildBitmaps() const;
    void ReleaseBitmaps() const;
    void BlitTransparent(CDC* pDC, HBITMAP image, HBITMAP mask, int index, int x, int y) const;
};
