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

    // A BMP file's packed DIB (the header, its colour table, the pixels), read whole; empty when
    // the file is missing or is no BMP. Held in DWORDs so that the header is aligned.
    static std::vector<DWORD> ReadPackedDib(LPCSTR path);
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
