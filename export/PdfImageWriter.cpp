/*
 * Turns a linked picture or a fill into the pair of numbered PDF objects through which a page
 * shows an image. Write chooses the picture, has ReadSamples unpack it into RGB bytes, lets Encode
 * pick the stream form, and prints the length object followed by the image object. The picture
 * travels in a PicturePtr whose deleter records whether it was made here or belongs to the
 * document's cache. The object number is already in the entry when Write starts, so both numbers
 * must have been reserved beforehand.
 */
#include "export/PdfImageWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/FillRecord.h"
#include "export/ZlibStream.h"
#include "imaging/codecs/JpegFile.h"
#include "model/DibPixelReader.h"
#include "export/ExportContext.h"
#include "export/PdfExportSettings.h"
#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/win/GlobalMemory.h"

namespace {

constexpr int kPrintDpi = 300;
constexpr int kTwipsPerInch = 1440;
constexpr int kBytesPerFillPixel = 4;

void DeletePicture(CSharedDib* pPicture) { delete pPicture; }
// The empty deleter lets a cached picture use the same pointer type as one made here; deleting it
// would leave the document with a dangling pointer.
void KeepPicture(CSharedDib*) {}

using PicturePtr = std::unique_ptr<CSharedDib, void (*)(CSharedDib*)>;

PicturePtr Owned(CSharedDib* pPicture) { return PicturePtr(pPicture, DeletePicture); }
PicturePtr Borrowed(CSharedDib* pPicture) { return PicturePtr(pPicture, KeepPicture); }

bool HasPixels(const CSharedDib* pPicture) { return pPicture && pPicture->GetDIBHandle() != nullptr; }

// Pixels of a fill picture over the area, at most as many as the memory limit allows: a huge
// object is drawn at a lower resolution rather than not at all.
CSize FillPixelSize(const CRect& area, int dpi)
{
    // Twips become pixels in double, so the product tested below cannot overflow an int. The sign
    // is dropped because an area may have its corners swapped: 2880 twips at 300 dpi give 2880 /
    // 1440 * 300 = 600 pixels.
    double width = std::fabs(static_cast<double>(area.Width())) / kTwipsPerInch * dpi;
    double height = std::fabs(static_cast<double>(area.Height())) / kTwipsPerInch * dpi;
    const double limit = static_cast<double>(CSharedDib::GetMemoryLimit()) / kBytesPerFillPixel;
    if (width * height > limit) {
        // The square root spreads the reduction evenly over both sides and keeps the proportions:
        // 4000 x 3000 pixels with room for 3,000,000 give a scale of 0.5, hence 2000 x 1500.
        const double scale = std::sqrt(limit / (width * height));
        width *= scale;
        height *= scale;
    }
    // Truncation takes a very thin area to zero pixels (2 twips at 96 dpi are 0.13), so each side
    // is held at one or more.
    return CSize(std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height)));
}

enum class Encoding { kPlain, kFlate, kJpeg };

struct EncodedImage {
    Encoding encoding = Encoding::kPlain;
    std::string data;
};

// JPEG when asked and the picture has no transparent colour (a lossy stream would lose the exact
// colour its mask names); deflated when text and line art are compressed; else plain. Every
// failure falls back to the next form, so the stream always holds the picture.
EncodedImage Encode(const std::vector<BYTE>& samples, int width, int height, const PdfExportSettings& settings,
                    bool bMasked)
{
    EncodedImage image;
    if (settings.bitmapCompression != 0 && !bMasked) {
        std::vector<BYTE> jpeg;
        if (CJpegFile::EncodeRgb(samples.data(), width, height, settings.ClampedQuality(), jpeg)) {
            image.encoding = Encoding::kJpeg;
            image.data.assign(jpeg.begin(), jpeg.end());
            return image;
        }
    }
    // DeflateBuffer reports success with zero. After any other result the plain branch assigns
    // image.data anew, so nothing of a failed attempt stays in the stream.
    if (settings.compressTextAndLineArt != 0 &&
        CZlibStream::DeflateBuffer(samples.data(), samples.size(), image.data, 6) == 0) {
        image.encoding = Encoding::kFlate;
        return image;
    }
    image.encoding = Encoding::kPlain;
    image.data.assign(samples.begin(), samples.end());
    return image;
}

}  // namespace

PicturePtr CPdfImageWriter::RenderFillBitmap(CTelvaDoc& doc, const PdfExportSettings& settings, const CRect& area,
                                             const FillRecord& fill)
{
    switch (fill.kind) {
    case FillRecord::kPicture: {
        if (fill.picturePath[0] == '\0')
            return Owned(nullptr);
        if (CSharedDib* pCached = doc.FindPicture(fill.picturePath))
            return Borrowed(pCached);
        // Not cached: read for this export only, so that exporting leaves the cache as it was.
        return Owned(new CSharedDib(fill.picturePath));
    }
    case FillRecord::kHatch:
    case FillRecord::kPattern:
    case FillRecord::kGradient:
    case FillRecord::kTexture: {
        const int dpi = settings.target == 1 ? kPrintDpi : std::max(1, GetScreenResolutionX());
        const CSize size = FillPixelSize(area, dpi);
        // The rectangle is in pixels and starts at the origin: the size of the area reaches the
        // new picture, its place on the page does not.
        return Owned(new CSharedDib(CRect(0, 0, size.cx, size.cy), &fill));
    }
    default:
        return Owned(nullptr);
    }
}

bool CPdfImageWriter::ReadSamples(const CSharedDib& picture, std::vector<BYTE>& samples, int& width, int& height)
{
    // Results of an earlier call are dropped first. Callers must still go by the return value,
    // since a bitmap with one side of zero returns false after the other side has been set.
    samples.clear();
    width = height = 0;
    HGLOBAL hDib = picture.GetDIBHandle();
    const void* pBytes = hDib ? GlobalLock(hDib) : nullptr;
    if (!pBytes)
        return false;
    bool read = false;
    if (CSharedDib::IsValidPackedDib(pBytes, GlobalSize(hDib))) {
        const CDibPixelReader reader(pBytes);
        width = reader.Width();
        height = reader.Height();
        if (width > 0 && height > 0) {
            // PDF rows of 8-bit samples need no padding, unlike the four-byte rows of a DIB: a
            // width of 5 takes 15 bytes here, not 16.
            const size_t rowBytes = static_cast<size_t>(width) * 3;
            samples.resize(rowBytes * static_cast<size_t>(height));
            for (int y = 0; y < height; ++y) {
                BYTE* pRow = &samples[rowBytes * static_cast<size_t>(y)];
                reader.ReadRow(y, pRow);
                // The reader delivers blue first while DeviceRGB wants red first, so the outer
                // bytes of each triple change places and green stays.
                for (size_t i = 0; i < rowBytes; i += 3)
                    std::swap(pRow[i], pRow[i + 2]);
            }
            read = true;
        }
    }
    // A rejected bitmap comes through here too, so the lock is released before either result is
    // returned.
    GlobalUnlock(hDib);
    return read;
}

void CPdfImageWriter::Write(CExportContext& context, CTelvaDoc& doc, PdfImageEntry& entry)
{
    const int g = context.m_nGeneration;
    const int number = entry.objectNumber;
    const ExportImageRecord& record = entry.image;

    PicturePtr picture = record.kind == 0 ? Borrowed(doc.FindPicture(record.path.c_str()))
                                          : RenderFillBitmap(doc, context.m_pdfSettings, record.area, record.fill.Get());
    std::vector<BYTE> samples;
    int width = 0, height = 0;
    if (!HasPixels(picture.get()) || !ReadSamples(*picture, samples, width, height)) {
        // The page already names the image: a white sample keeps the file whole.
        width = height = 1;
        samples.assign(3, 0xFF);
    }
    entry.pixelWidth = width;
    entry.pixelHeight = height;
    // HasPixels is asked again because the white sample may have been chosen for a null picture,
    // which must not be dereferenced.
    const bool bMasked = record.kind == 0 && HasPixels(picture.get()) && picture->IsTransparent();
    const EncodedImage image = Encode(samples, width, height, context.m_pdfSettings, bMasked);

    context.BeginNumberedObject(number - 1, "Length");
    context.Printf("%d %d obj\n", number - 1, g);
    // The length counts the encoded bytes alone, not the newline written ahead of endstream.
    context.Printf("%d\n", static_cast<int>(image.data.size()));
    context.Printf("endobj\n");

    context.BeginNumberedObject(number, entry.name.c_str());
    context.Printf("%d %d obj\n", number, g);
    context.Printf("<<\n");
    context.Printf("/Type /XObject\n");
    context.Printf("/Subtype /Image\n");
    context.Printf("/Width %d\n", width);
    context.Printf("/Height %d\n", height);
    context.Printf("/BitsPerComponent %d\n", 8);
    context.Printf("/Intent /Perceptual\n");
    context.Printf("/ColorSpace /DeviceRGB\n");
    if (bMasked) {
        // A colour key mask takes a lowest and a highest value per component. Giving the same
        // value twice hides exactly one colour: red 255, green 0, blue 255 becomes [255 255 0 0
        // 255 255].
        const COLORREF key = picture->GetTransparentColor();
        context.Printf("/Mask [%d %d %d %d %d %d]\n", GetRValue(key), GetRValue(key), GetGValue(key), GetGValue(key),
                       GetBValue(key), GetBValue(key));
    }
    if (image.encoding == Encoding::kJpeg)
        context.Printf("/Filter /DCTDecode\n");
    else if (image.encoding == Encoding::kFlate)
        context.Printf("/Filter /FlateDecode\n");
    context.Printf("/Length %d %d R\n", number - 1, g);
    context.Printf(">>\n");
    context.Printf("stream\n");
    // The bytes bypass Printf because encoded data may contain zeros and percent signs.
    context.WriteBytes(image.data.data(), image.data.size());
    context.Printf("\n");
    context.Printf("endstream\n");
    context.Printf("endobj\n");
}
