/*
 * Paints the start-up picture with a strip of text below it. On each paint the BMP file is read
 * into a packed DIB, which is a header, any colour table and the pixels in one block. The picture
 * is scaled to the window's width, and the height left over goes to the caption and notice. When
 * no picture can be read, nothing is drawn.
 */
#include "app/StartupPictureWnd.h"

#include <cstring>
#include <memory>

#include "app/res/resource.h"
#include "imaging/codecs/BmpFile.h"
#include "imaging/codecs/ImageCodec.h"
#include "platform/mfc/FileException.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"
#include "platform/win/GlobalMemory.h"

namespace {

// The difference in width, in pixels, up to which the picture is copied without scaling.
const int kUnscaledSlack = 5;

const void* DibPixels(const BITMAPINFO* info)
{
    // The offset is in bytes, so the header pointer is cast to BYTE before adding.
    return reinterpret_cast<const BYTE*>(info) + CStartupPictureWnd::PixelOffset(info);
}

}  // namespace

BEGIN_MESSAGE_MAP(CStartupPictureWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::vector<DWORD> CStartupPictureWnd::ReadPackedDib(LPCSTR path)
{
    // The start-up picture is a BMP file, read by the BMP reader; a missing file, or one the
    // reader refuses (a damaged header, rows missing from a short file), shows no picture.
    HGLOBAL hDib = nullptr;
    try {
        auto reader = std::make_unique<CBmpFile>();
        hDib = reader->ReadFile(path);
    } catch (CFileException* error) {
        // MFC exceptions thrown by pointer are released with Delete by whoever catches them.
        error->Delete();
        return {};
    }
    if (!hDib)
        return {};
    const size_t size = GlobalSize(hDib);
    // DWORD elements keep the header aligned, and the size is rounded up: 1001 bytes need 251
    // elements, or 1004 bytes.
    std::vector<DWORD> dib((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    if (const void* pBytes = GlobalLock(hDib)) {
        std::memcpy(dib.data(), pBytes, size);
        GlobalUnlock(hDib);
    } else {
        // An empty vector is how the caller learns of failure, so a block that cannot be locked
        // must not leave zeros behind.
        dib.clear();
    }
    // The block is this function's to free, on the failed lock too.
    GlobalFree(hDib);
    return dib;
}

size_t CStartupPictureWnd::PixelOffset(const BITMAPINFO* info)
{
    return CImageCodec::PixelOffset(&info->bmiHeader);
}

CRect CStartupPictureWnd::PictureRect(const CRect& inner, int width, int height)
{
    // Keeps the proportions at the full inner width: 640 by 480 in a 400-pixel width gives 400 *
    // 480 / 640 = 300. The division is done in double, and the width must not be 0.
    int scaledHeight = static_cast<int>(static_cast<double>(inner.Width()) * height / width);
    return CRect(inner.left, inner.top, inner.right, inner.top + scaledHeight);
}

void CStartupPictureWnd::OnPaint()
{
    // Built before the early return, because its constructor and destructor validate the window;
    // otherwise Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    std::vector<DWORD> dib = ReadPackedDib(m_strFileName);
    if (dib.empty())
        return;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    CRect inner;
    GetClientRect(inner);
    // Leaves a 1-pixel edge of the window unpainted by this code.
    inner.DeflateRect(1, 1);
    dc.FillSolidRect(inner, ::GetSysColor(COLOR_BTNFACE));
    // A negative biHeight marks a DIB stored from the top row down; the size is its absolute
    // value.
    int height = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
    CRect picture = PictureRect(inner, info->bmiHeader.biWidth, height);
    DrawPicture(dc, info, picture);
    DrawTexts(dc, CRect(picture.left, picture.bottom, picture.right, inner.bottom));
}

void CStartupPictureWnd::DrawPicture(CDC& dc, const BITMAPINFO* info, const CRect& picture)
{
    const int width = info->bmiHeader.biWidth;
    const int height = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
    // The bitmap is made from the window's DC to get its colour format; a fresh memory DC holds a
    // monochrome one. SetDIBits fills it before it is selected, as that call requires.
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, width, height))
        return;
    ::SetDIBits(dc.GetSafeHdc(), static_cast<HBITMAP>(bitmap), 0, static_cast<UINT>(height),
                DibPixels(info), info, DIB_RGB_COLORS);
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    int oldMode = dc.SetStretchBltMode(COLORONCOLOR);
    int oldMemMode = memDC.SetStretchBltMode(COLORONCOLOR);
    int difference = picture.Width() - width;
    // A 404-pixel picture in a 400-pixel space differs by -4 and is copied as it is, losing 4
    // columns; at 394 the difference is 6 and it is stretched.
    if (difference >= -kUnscaledSlack && difference <= kUnscaledSlack)
        dc.BitBlt(picture.left, picture.top, picture.Width(), picture.Height(), &memDC, 0, 0, SRCCOPY);
    else
        dc.StretchBlt(picture.left, picture.top, picture.Width(), picture.Height(), &memDC, 0, 0, width, height,
                      SRCCOPY);
    memDC.SetStretchBltMode(oldMemMode);
    dc.SetStretchBltMode(oldMode);
    memDC.SelectObject(pOld);
}

void CStartupPictureWnd::DrawTexts(CDC& dc, const CRect& textArea)
{
    dc.FillSolidRect(textArea, RGB(255, 255, 255));
    // Margins and line height are shares of the strip, so they follow the window's size: 320 by 80
    // gives an inset of 20, a gap of 10 and a line height of 32.
    const int inset = textArea.Width() / 16;
    const int gap = textArea.Height() / 8;
    const int lineHeight = textArea.Height() * 4 / 10;
    CRect caption(textArea.left + inset, textArea.top + gap, textArea.right - inset, textArea.top + gap + lineHeight);
    CRect notice(caption.left, caption.bottom + gap, caption.right, caption.bottom + gap + lineHeight);
    CString noticeText;
    noticeText.LoadString(IDS_STARTUP_NOTICE);
    dc.DrawText(CString("Quillomark 2.0"), caption, DT_CENTER | DT_WORDBREAK);
    dc.DrawText(noticeText, notice, DT_CENTER | DT_WORDBREAK);
}
