// A picture as a device bitmap in a memory DC, ready to be combined with an output DC: the
// picture's palette, when it has one, is selected and realised in both DCs meanwhile.
#pragma once

#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

class CPalette;
class CSharedDib;

class CFillPictureBitmap {
public:
    // The memory DC and the bitmap are compatible with pCompatible; the pixels go in through
    // the output DC.
    CFillPictureBitmap(CDC* pOutput, CDC* pCompatible, const CSharedDib& picture);
    ~CFillPictureBitmap();
    CFillPictureBitmap(const CFillPictureBitmap&) = delete;
    CFillPictureBitmap& operator=(const CFillPictureBitmap&) = delete;

    BOOL IsReady() const { return m_bReady; }
    CDC* GetDC() { return &m_memDC; }
    CSize GetSize() const { return m_size; }

private:
    CDC* m_pOutput;
    CPalette* m_pPalette;
    CPalette* m_pOldOutputPalette = nullptr;
    CPalette* m_pOldMemPalette = nullptr;
    CDC m_memDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CSize m_size;
    BOOL m_bReady = FALSE;
};
