// File > Export of a Letter page of 10,000 filled and outlined rectangles and ellipses to PNG at
// 300 dpi: the whole export (rendering, capture and the PNG encoding; target under 500 ms), then
// its two halves each beside a reference made in the same run: the rendering beside a plain
// QPainter drawing of the same shapes into a picture of the same size, and the encoding beside
// libpng writing the same rows with the same settings straight from memory. Medians over a few
// runs; the ratios hold while the machine's speed drifts.
#include <png.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

#include "commands/TelvaView.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PngFile.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tools/bench/BenchDocumentWindow.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr int kRuns = 5;
constexpr int kDpi = 300;
constexpr LONG kPenWidth = 20;
const CSize kLetter(12240, 15840);

COLORREF Colour(int i) { return RGB((i * 53) % 256, (i * 97) % 256, (i * 151) % 256); }

CRect ShapePlace(const CRect& cell)
{
    CRect place = cell;
    place.DeflateRect(cell.Width() / 8, cell.Height() / 8);
    return place;
}

CTelvaObj* MakeShape(int i, const CRect& cell)
{
    const CRect place = ShapePlace(cell);
    CDrawPenBrush* shape = nullptr;
    if (i % 2 == 0) {
        auto* rect = new CDrawRectCurve(place);
        rect->SetCornersFromBounds();
        shape = rect;
    } else {
        auto* ellipse = new CDrawEllipseCurve(place);
        ellipse->SetCornersFromBounds();
        shape = ellipse;
    }
    shape->m_fill.kind = FillRecord::kSolid;
    shape->m_fill.colour = Colour(i);
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = kPenWidth;
    outline.colour = Colour(i + 7);
    shape->SetPen(outline);
    shape->RecalcBounds();
    return shape;
}

CRect Cell(const CRect& page, int row, int column)
{
    return CRect(page.left + page.Width() * column / kColumns, page.top + page.Height() * row / kRows,
                 page.left + page.Width() * (column + 1) / kColumns, page.top + page.Height() * (row + 1) / kRows);
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double MedianMilliseconds(const std::function<bool()>& run)
{
    std::vector<double> times;
    for (int k = 0; k < kRuns; ++k) {
        const auto start = std::chrono::steady_clock::now();
        if (!run())
            return -1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The same page drawn with QPainter alone: aliased, filled and outlined shapes on white.
void PaintReference(QImage& image, const CRect& page)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double scale = kDpi / 1440.0;
    QPen pen;
    pen.setWidthF(kPenWidth * scale);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int i = row * kColumns + column;
            const CRect place = ShapePlace(Cell(page, row, column));
            const QRectF r((place.left - page.left) * scale, (place.top - page.top) * scale, place.Width() * scale,
                           place.Height() * scale);
            pen.setColor(ToQColor(Colour(i + 7)));
            painter.setPen(pen);
            painter.setBrush(ToQColor(Colour(i)));
            if (i % 2 == 0)
                painter.drawRect(r);
            else
                painter.drawEllipse(r);
        }
}

// libpng alone writing the picture's rows as the program's writer sets it up.
bool WriteReferencePng(const char* path, const CPackedDib& dib)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(dib.Width()), static_cast<png_uint_32>(dib.Height()), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        CPngFile::SetWriteCompression(png, false);
        png_write_info(png, info);
        png_set_bgr(png);
        for (LONG y = 0; y < dib.Height(); ++y)
            png_write_row(png, dib.Row(y));
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

long FileBytes(const CString& path)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    const long bytes = std::ftell(f);
    std::fclose(f);
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoom100);
    const CRect frame = bench.doc.GetCurrentPageFrame();
    const CRect page(frame.TopLeft(), kLetter);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            bench.doc.Add(MakeShape(row * kColumns + column, Cell(page, row, column)));
    CRasterExportParams params;
    params.rcExport = page;
    params.nResolutionX = params.nResolutionY = kDpi;
    params.nPixelWidth = page.Width() * kDpi / 1440;
    params.nPixelHeight = page.Height() * kDpi / 1440;
    params.nBitCount = 24;
    params.nColorMode = CRasterExportParams::kRgbColor;
    QTemporaryDir dir;
    const CString path(QDir(dir.path()).filePath("page.png").toUtf8().constData());
    const CString rawPath(QDir(dir.path()).filePath("raw.png").toUtf8().constData());

    const double whole = MedianMilliseconds([&] { return bench.view.WritePictureFile(path, params, FALSE) != FALSE; });
    const long bytes = FileBytes(path);

    CSharedDib* picture = nullptr;
    const double render = MedianMilliseconds([&] {
        delete picture;
        picture = bench.view.RenderExportPicture(params, RGB(255, 255, 255));
        return picture != nullptr;
    });
    // A new picture each time, as each export makes one.
    const double paint = MedianMilliseconds([&] {
        QImage reference(params.nPixelWidth, params.nPixelHeight, QImage::Format_RGB32);
        PaintReference(reference, page);
        return !reference.isNull();
    });
    if (!picture) {
        std::printf("export failed\n");
        return 1;
    }
    const double encode = MedianMilliseconds([&] {
        return CSharedDib::SaveFile(path, picture->GetDIBHandle(), FALSE, -1) == CSharedDib::kSaved;
    });
    const CPackedDib dib(picture->GetDIBHandle());
    const double rawEncode = MedianMilliseconds([&] { return WriteReferencePng(rawPath, dib); });
    delete picture;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Letter page, %d shapes, PNG at %d dpi (%d x %d pixels, %ld bytes)\n", kRows * kColumns, kDpi,
                params.nPixelWidth, params.nPixelHeight, bytes);
    std::printf("whole export      %7.1f ms (target under 500 ms)\n", whole);
    std::printf("render            %7.1f ms   plain QPainter %7.1f ms   ratio %.2f\n", render, paint, render / paint);
    std::printf("encode            %7.1f ms   plain libpng   %7.1f ms   ratio %.2f\n", encode, rawEncode,
                encode / rawEncode);
    std::printf("whole / (QPainter + libpng) ratio %.2f\n", whole / (paint + rawEncode));
    std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
