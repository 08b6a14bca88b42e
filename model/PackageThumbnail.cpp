/*
 * Turns an embedded package into a 24-bit picture with a physical size. Make picks the route by
 * the extension of the display name: a picture or PDF is written into a private folder, decoded by
 * FromPictureFile and shrunk, and when that leaves the kind at kNone, MakeLabel draws the name and
 * type instead. Pixels travel as a packed DIB in a byte vector, copied out of the global block
 * that the codec or the capture returned. The extent is worked out from the pixel count before
 * shrinking, so shrinking costs detail but not size on the page.
 */
#include "model/PackageThumbnail.h"

#include <algorithm>
#include <cstring>

#include "model/EmbeddedPackage.h"
#include "model/PictureCodecs.h"
#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/PackageFileName.h"
#include "platform/ui/PdfFirstPage.h"
#include "platform/ui/PrivateFolder.h"
#include "platform/win/Arithmetic.h"
#include "platform/win/GlobalMemory.h"

namespace package_thumbnail_local {

constexpr double kScreenDpi = 96;
constexpr double kPdfDpi = 72;   // points an inch
constexpr double kHimetricPerInch = 2540;

// The codec's name for an extension: its short spelling.
CString ThumbnailCodecName(const CString& extension)
{
    if (extension == "JPEG" || extension == "JPE")
        return "JPG";
    if (extension == "TIFF")
        return "TIF";
    return extension;
}

// The vector is as long as GlobalSize reports, which may be a little more than was asked for at
// allocation. A block that cannot be locked gives an empty vector, which FromPictureFile turns
// away by its length test.
std::vector<BYTE> BytesOfBlock(HGLOBAL block)
{
    std::vector<BYTE> bytes;
    const size_t size = GlobalSize(block);
    if (const void* locked = GlobalLock(block)) {
        bytes.assign(static_cast<const BYTE*>(locked), static_cast<const BYTE*>(locked) + size);
        GlobalUnlock(block);
    }
    return bytes;
}

// DIB rows are padded to whole four-byte units: 5 pixels take 15 bytes, and 15 + 3 with the low
// two bits cleared gives 16.
size_t Stride24(int width) { return (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3); }

// A bottom-up 24-bit DIB of at most kMaxSide a side, sampled from a bottom-up 24-bit one.
std::vector<BYTE> Shrunk(const std::vector<BYTE>& dib)
{
    BITMAPINFOHEADER header = {};
    std::memcpy(&header, dib.data(), sizeof header);
    const int width = header.biWidth;
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const int longest = std::max(width, height);
    if (longest <= CPackageThumbnail::kMaxSide || header.biBitCount != 24)
        return dib;
    // MulDiv rounds to nearest through a 64-bit product. 4000 by 3000 pixels become 1024 by 768; a
    // strip of 5000 by 1 would round to a height of 0, which max lifts to 1.
    const int newWidth = std::max(1, MulDiv(width, CPackageThumbnail::kMaxSide, longest));
    const int newHeight = std::max(1, MulDiv(height, CPackageThumbnail::kMaxSide, longest));
    BITMAPINFOHEADER out = header;
    out.biSize = sizeof out;
    out.biWidth = newWidth;
    // The sign is kept because rows are copied in stored order, so a top-down source gives a
    // top-down result.
    out.biHeight = header.biHeight < 0 ? -newHeight : newHeight;
    out.biSizeImage = static_cast<DWORD>(Stride24(newWidth) * static_cast<size_t>(newHeight));
    out.biClrUsed = 0;
    std::vector<BYTE> result(sizeof out + out.biSizeImage);
    std::memcpy(result.data(), &out, sizeof out);
    const BYTE* source = dib.data() + header.biSize;
    BYTE* target = result.data() + sizeof out;
    for (int y = 0; y < newHeight; ++y) {
        // Rounds down to a source row: y = 767 of 768, taken from 3000 rows, gives 2996, so the
        // index stays below height.
        const int sy = static_cast<int>(static_cast<long long>(y) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * width / newWidth);
            std::memcpy(target + Stride24(newWidth) * y + x * 3, source + Stride24(width) * sy + sx * 3, 3);
        }
    }
    return result;
}

CSize ExtentOfPixels(double dotsPerInch, CSize pixels)
{
    // Adding 0.5 before the cast rounds to nearest: 240 pixels at 96 dots an inch are 240 * 2540 /
    // 96 = 6350 HIMETRIC.
    return CSize(static_cast<LONG>(pixels.cx * kHimetricPerInch / dotsPerInch + 0.5),
                 static_cast<LONG>(pixels.cy * kHimetricPerInch / dotsPerInch + 0.5));
}

// The renderer fits the page's longer side to kLongestSide pixels: its resolution follows from
// the page's size in points, read apart; a page of unknown size counts as a point a pixel.
double PdfRenderedDpi(const CString& pdfPath)
{
    double width = 0;
    double height = 0;
    if (!CPdfFirstPage::PageSize(pdfPath, &width, &height))
        return kPdfDpi;
    // A page 792 points long is 11 inches, so its resolution is kLongestSide / 11.
    return kPdfDpi * CPdfFirstPage::kLongestSide / (width > height ? width : height);
}

}  // namespace package_thumbnail_local

using namespace package_thumbnail_local;

BOOL CPackageThumbnail::IsPictureExtension(const CString& extension)
{
    const CString codec = ThumbnailCodecName(extension);
    for (const char* known : {"BMP", "GIF", "JPG", "PCX", "TGA", "PNG", "TIF"})
        if (codec == known)
            return TRUE;
    return FALSE;
}

CPackageThumbnail::Result CPackageThumbnail::FromPictureFile(const CString& extension, const CString& path,
                                                              double dotsPerInch, Kind kind)
{
    Result result;
    CPictureCodecs::ReadResult read = CPictureCodecs::ReadByExtension(ThumbnailCodecName(extension), path);
    if (read.hDib == nullptr)
        return result;
    CSharedDib picture(read.hDib);   // owns the block from here
    const CSize pixels = picture.GetDIBSize();
    if (picture.GetBitCount() != 24 && !picture.ConvertTo24Bit())
        return result;
    std::vector<BYTE> dib = BytesOfBlock(picture.GetDIBHandle());
    if (dib.size() < sizeof(BITMAPINFOHEADER))
        return result;
    result.extent = ExtentOfPixels(dotsPerInch, pixels);
    result.dib = Shrunk(dib);
    result.kind = kind;
    return result;
}

CPackageThumbnail::Result CPackageThumbnail::Make(const CEmbeddedPackage& package)
{
    const CString name = package.GetDisplayName();
    const CString extension = CPackageFileName::UpperExtension(name);
    std::vector<BYTE> bytes;
    if ((IsPictureExtension(extension) || extension == "PDF") && package.GetBytes(bytes)) {
        // FromPictureFile holds the pixels in memory when it returns, so the result does not need
        // the folder after this block.
        CPrivateFolder folder;
        const CString path = folder.WriteFile(CPackageFileName::SafeBaseName(name), bytes);
        Result result;
        if (!path.IsEmpty() && extension == "PDF") {
            const CString page = CPdfFirstPage::Render(path, folder.GetPath());
            // The page image is read like another PNG, but its resolution is worked out from the
            // PDF at path, since FromPictureFile takes that figure from its caller.
            if (!page.IsEmpty())
                result = FromPictureFile("PNG", page, PdfRenderedDpi(path), kPdfPage);
        } else if (!path.IsEmpty()) {
            result = FromPictureFile(extension, path, kScreenDpi, kPicture);
        }
        if (result.kind != kNone)
            return result;
    }
    return MakeLabel(name, package.GetTypeName());
}

CPackageThumbnail::Result CPackageThumbnail::MakeLabel(const CString& name, const CString& type)
{
    Result result;
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(kLabelWidth, kLabelHeight, 1, 32, nullptr))
        return result;
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    CRect frame(0, 0, kLabelWidth, kLabelHeight);
    dc.FillSolidRect(&frame, RGB(255, 255, 255));
    CPen border(PS_SOLID, 2, RGB(64, 64, 64));
    CPen* oldPen = dc.SelectObject(&border);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CRect inner(frame);
    // Inset so that the two-pixel pen, which straddles the rectangle's edge, stays inside the
    // bitmap.
    inner.DeflateRect(2, 2);
    dc.Rectangle(&inner);
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CRect nameLine(8, 20, kLabelWidth - 8, 60);
    dc.DrawText(name.IsEmpty() ? CString("object") : name, &nameLine,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    CRect typeLine(8, 64, kLabelWidth - 8, 100);
    dc.SetTextColor(RGB(96, 96, 96));
    dc.DrawText(type, &typeLine, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The bitmap must be out of the device context before its bits are captured, and the pen
    // before border is destroyed, which happens ahead of dc because border was declared later.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBitmap);
    HGLOBAL captured = CSharedDib::CaptureBitmap(&bitmap, BI_RGB, 24, nullptr);
    if (captured == nullptr)
        return result;
    result.dib = BytesOfBlock(captured);
    GlobalFree(captured);
    result.extent = ExtentOfPixels(kScreenDpi, CSize(kLabelWidth, kLabelHeight));
    result.kind = kLabel;
    return result;
}
