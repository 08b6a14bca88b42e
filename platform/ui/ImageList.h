// A list of same-sized images, each with a mask when the list is made with ILC_MASK, drawn into
// a DC as they are or with their masked pixels left transparent.
#pragma once

#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Point.h"

class CBitmap;
class CDC;

#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLORDDB 0x00FE
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR16 0x0010
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020

#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001
#define ILD_MASK 0x0010
#define ILD_IMAGE 0x0020

#ifndef CLR_NONE
#define CLR_NONE 0xFFFFFFFFU
#endif
#ifndef CLR_DEFAULT
#define CLR_DEFAULT 0xFF000000U
#endif

class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    ~CImageList() override = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // FALSE for a size that is not positive or a list already made. The initial count and the
    // growth only reserve room here.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A masked list cut from a bitmap resource in cells of width cx; crMask marks transparency.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();
    BOOL IsCreated() const { return m_cx > 0; }

    // Each cell of the bitmap (its width in steps of the image width) becomes an image; the
    // index of the first, or -1. The mask is a bitmap of the same size, white where transparent.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    // The mask from a colour: pixels of crMask are transparent (and black in the image).
    int Add(CBitmap* pbmImage, COLORREF crMask);
    // -1 removes all; FALSE for an index the list lacks.
    BOOL Remove(int nImage);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    BOOL GetImageSize(int* cx, int* cy) const;

    // ILD_NORMAL fills masked pixels with the background colour, or leaves them out when it is
    // CLR_NONE; ILD_TRANSPARENT always leaves them out; ILD_MASK draws the mask itself.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_crBk; }

private:
    struct Image {
        std::vector<COLORREF> pixels;   // rows top first
        std::vector<bool> transparent;
    };

    bool HasMask() const { return (m_nFlags & ILC_MASK) != 0; }
    int AddCells(const std::vector<COLORREF>& pixels, const std::vector<bool>& transparent, int width, int height);
    void BlitTransparent(CDC* pDC, const Image& image, POINT pt) const;
    void BlitOpaque(CDC* pDC, const std::vector<COLORREF>& pixels, POINT pt) const;

    int m_cx = 0;
    int m_cy = 0;
    UINT m_nFlags = 0;
    COLORREF m_crBk = CLR_NONE;
    std::vector<Image> m_images;
};
