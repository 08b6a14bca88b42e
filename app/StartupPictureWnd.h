// The start-up window's picture: a BMP file scaled to the window's width, with the product
// caption and the notice line in the white area below it.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/Wnd.h"

class CDC;

class CStartupPictureWnd : public CWnd {
public:
    void SetFileName(LPCSTR path) { m_strFileName = path; }

    // A BMP file's picture as a packed DIB (a BITMAPINFOHEADER, its colour table, the pixels)
    // read by the program's picture reader; empty when the file is missing, is no BMP or is
    // damaged. Held in DWORDs so that the header is aligned.
    static std::vector<DWORD> ReadPackedDib(LPCSTR path);
    // Where the pixels of such a packed DIB begin, after its header and colour table.
    static size_t PixelOffset(const BITMAPINFO* info);
    // Where the picture goes in the client rectangle: R's width from R's top, the height scaled
    // with the picture's aspect ratio.
    static CRect PictureRect(const CRect& inner, int width, int height);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void DrawPicture(CDC& dc, const BITMAPINFO* info, const CRect& picture);
    void DrawTexts(CDC& dc, const CRect& textArea);

    CString m_strFileName;
};
