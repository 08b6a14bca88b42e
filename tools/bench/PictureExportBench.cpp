// File > Export of the generated Letter page (10,000 rectangles and ellipses by default, or the
// count given as the first argument, 50,000 to see how it scales) to PNG at 300 dpi: the whole
// export (rendering, capture and the PNG encoding), then its two halves each beside a reference
// made in the same run: the rendering beside a plain QPainter drawing of the same shapes with the
// same pens and brushes into a picture of the same size, and the encoding beside libpng writing
// the same rows with the same settings straight from memory. The fastest and the median of five
// runs (or the count given as the second argument); the ratios hold while the machine's speed
// drifts. A third argument names a file that keeps the exported picture, to compare the pixels
// of two builds, and a fourth sets the resolution.
#include <png.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

#include "commands/TelvaView.h"
#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PngFile.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "tools/bench/BenchDocumentWindow.h"
#include "tools/bench/BenchPage.h"
#include "tools/bench/BenchRuns.h"

namespace {

constexpr int kDefaultShapes = 10000;
constexpr int kDefaultDpi = 300;

// The page drawn with QPainter alone into a new picture, as each export makes one.
bool PaintReferencePicture(const std::vector<BenchPage::PixelShape>& shapes, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    BenchPage::PaintReference(painter, shapes);
    return !image.isNull();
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
    const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultShapes;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : BenchRuns::kRuns;
    const int dpi = argc > 4 ? std::clamp(std::atoi(argv[4]), 10, 1200) : kDefaultDpi;
    BenchDocumentWindow bench(CTelvaView::kZoom100);
    const BenchPage generated(count, bench.doc.GetCurrentPageFrame().TopLeft());
    generated.AddTo(bench.doc);
    const CRect page = generated.PageFrame();
    CRasterExportParams params;
    params.rcExport = page;
    params.nResolutionX = params.nResolutionY = dpi;
    params.nPixelWidth = page.Width() * dpi / 1440;
    params.nPixelHeight = page.Height() * dpi / 1440;
    params.nBitCount = 24;
    params.nColorMode = CRasterExportParams::kRgbColor;
    QTemporaryDir dir;
    const CString path(QDir(dir.path()).filePath("page.png").toUtf8().constData());
    const CString rawPath(QDir(dir.path()).filePath("raw.png").toUtf8().constData());
    const double scale = dpi / 1440.0;
    const std::vector<BenchPage::PixelShape> reference = generated.ToPixels(
        [&](const CRect& place) {
            return QRectF((place.left - page.left) * scale, (place.top - page.top) * scale, place.Width() * scale,
                          place.Height() * scale);
        },
        [&](LONG width) { return width * scale; });

    bool failed = false;
    const BenchRuns whole([&] { failed |= bench.view.WritePictureFile(path, params, FALSE) == FALSE; }, runs);
    const long bytes = FileBytes(path);
    if (argc > 3)
        QFile::remove(QString::fromLocal8Bit(argv[3]));
    if (argc > 3 && !QFile::copy(QString::fromUtf8(path.GetString()), QString::fromLocal8Bit(argv[3])))
        std::printf("could not keep the picture in %s\n", argv[3]);

    CSharedDib* picture = nullptr;
    const BenchRuns render(
        [&] {
            delete picture;
            picture = bench.view.RenderExportPicture(params, RGB(255, 255, 255));
        },
        runs);
    const BenchRuns paint([&] { PaintReferencePicture(reference, params.nPixelWidth, params.nPixelHeight); }, runs);
    if (!picture || failed) {
        std::printf("export failed\n");
        return 1;
    }
    const BenchRuns encode(
        [&] { failed |= CSharedDib::SaveFile(path, picture->GetDIBHandle(), FALSE, -1) != CSharedDib::kSaved; }, runs);
    const CPackedDib dib(picture->GetDIBHandle());
    const BenchRuns rawEncode([&] { failed |= !WriteReferencePng(rawPath, dib); }, runs);
    delete picture;
    if (failed) {
        std::printf("encoding failed\n");
        return 1;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Letter page, %d rectangles and ellipses, PNG at %d dpi (%d x %d pixels, %ld bytes), %d runs\n",
                count, dpi, params.nPixelWidth, params.nPixelHeight, bytes, runs);
    std::printf("                   min / median ms         reference min / median ms      ratio min / median\n");
    std::printf("render          %9.1f %9.1f   QPainter %9.1f %9.1f   %6.2f %6.2f\n", render.Min(), render.Median(),
                paint.Min(), paint.Median(), render.Min() / paint.Min(), render.Median() / paint.Median());
    std::printf("encode          %9.1f %9.1f   libpng   %9.1f %9.1f   %6.2f %6.2f\n", encode.Min(), encode.Median(),
                rawEncode.Min(), rawEncode.Median(), encode.Min() / rawEncode.Min(),
                encode.Median() / rawEncode.Median());
    std::printf("whole export    %9.1f %9.1f   both     %9.1f %9.1f   %6.2f %6.2f\n", whole.Min(), whole.Median(),
                paint.Min() + rawEncode.Min(), paint.Median() + rawEncode.Median(),
                whole.Min() / (paint.Min() + rawEncode.Min()), whole.Median() / (paint.Median() + rawEncode.Median()));
    std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
