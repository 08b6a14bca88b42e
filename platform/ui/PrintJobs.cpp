/*
 * Runs print jobs by pairing a GDI surface DC with a QPrinter. CreateDC makes the pair and files
 * it in a map under the DC's handle; the other calls look the record up there and refuse a handle
 * whose DC no longer draws into that record's page image. A job runs StartDoc, then StartPage and
 * EndPage for each page, then EndDoc or AbortDoc, with inDoc and inPage guarding the order.
 * Drawing lands in the page image, and EndPage paints that image onto the printer. Preview DCs
 * borrow a printer's measurements but stay outside the map.
 */
#include "platform/ui/PrintJobs.h"

#include <algorithm>
#include <map>
#include <memory>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gdi/DeviceContext.h"
#include "platform/ui/PrinterSettings.h"
#include "platform/ui/QtText.h"
#include "platform/win/Arithmetic.h"

namespace {

// The DC is given the address of page, and RecordIsLive compares that address, so a record must
// stay where it was allocated; the map therefore holds pointers to records.
struct PrinterDevice {
    std::unique_ptr<QPrinter> printer;
    QImage page;                 // the printable area; allocated when the first page starts
    GdiDeviceInfo info;
    CString output;              // the DC's own output file
    CString jobFile;             // the file the running job writes
    std::unique_ptr<QPainter> painter;
    bool inDoc = false;
    bool inPage = false;
    int pagesDone = 0;
};

std::map<HDC, std::unique_ptr<PrinterDevice>>& Devices()
{
    static std::map<HDC, std::unique_ptr<PrinterDevice>> devices;
    return devices;
}

// A record belongs to a handle only while the DC still draws into its page: a deleted DC's
// handle may come back for another DC.
bool RecordIsLive(HDC dc, const PrinterDevice& device)
{
    GdiDC* gdi = GdiCheckDC(dc);
    return gdi != nullptr && gdi->target == &device.page;
}

// DeleteDC does not touch this map, so records of deleted DCs stay until the next CreateDC sweeps
// them out here.
void ForgetDeadDevices()
{
    auto& devices = Devices();
    for (auto it = devices.begin(); it != devices.end();)
        it = RecordIsLive(it->first, *it->second) ? std::next(it) : devices.erase(it);
}

PrinterDevice* DeviceOf(HDC dc)
{
    auto it = Devices().find(dc);
    if (it == Devices().end() || !RecordIsLive(dc, *it->second))
        return nullptr;
    return it->second.get();
}

// A null or empty name passes because CreateDC turns it into the PDF printer. For an unknown name
// Qt returns a printer info with an empty name, which fails the comparison.
bool DeviceExists(LPCSTR device)
{
    if (device == nullptr || *device == '\0' || IsPdfPrinter(device))
        return true;
    return QPrinterInfo::printerInfo(AnsiToQString(device)).printerName() == AnsiToQString(device);
}

// The device as GetDeviceCaps reports it: the paper and the printable area at the resolution.
GdiDeviceInfo DeviceInfoOf(QPrinter& printer, int dpi)
{
    // ApplyDevMode sets the margins to zero, so the printable area is worked out from a second
    // layout that uses the printer's minimum margins. If that area comes out empty, the whole
    // paper is used with no offset.
    QPageLayout layout = printer.pageLayout();
    QRect paper = layout.fullRectPixels(dpi);
    QMarginsF minimum = layout.minimumMargins();
    QPageLayout printable(layout.pageSize(), layout.orientation(), minimum, layout.units());
    QRect area = printable.paintRectPixels(dpi);
    GdiDeviceInfo info;
    info.technology = DT_RASPRINTER;
    info.logPixelsX = dpi;
    info.logPixelsY = dpi;
    info.physicalWidth = paper.width();
    info.physicalHeight = paper.height();
    info.widthPixels = area.width() > 0 ? area.width() : paper.width();
    info.heightPixels = area.height() > 0 ? area.height() : paper.height();
    info.physicalOffsetX = area.width() > 0 ? area.left() : 0;
    info.physicalOffsetY = area.height() > 0 ? area.top() : 0;
    return info;
}

// The printer's figures at another resolution; a figure never shrinks to nothing.
GdiDeviceInfo DeviceInfoAt(const GdiDeviceInfo& printer, int dpi)
{
    // MulDiv rounds to nearest: from 300 to 100 dpi, 2550 pixels become 850, while 1 pixel would
    // round to 0 and is kept at 1. Zero stays zero. The offsets skip this floor, since 0 is a
    // valid offset.
    auto scaled = [&](int pixels, int from) { return pixels == 0 ? 0 : std::max(1, MulDiv(pixels, dpi, from)); };
    GdiDeviceInfo info = printer;
    info.logPixelsX = dpi;
    info.logPixelsY = dpi;
    info.widthPixels = scaled(printer.widthPixels, printer.logPixelsX);
    info.heightPixels = scaled(printer.heightPixels, printer.logPixelsY);
    info.physicalWidth = scaled(printer.physicalWidth, printer.logPixelsX);
    info.physicalHeight = scaled(printer.physicalHeight, printer.logPixelsY);
    info.physicalOffsetX = MulDiv(printer.physicalOffsetX, dpi, printer.logPixelsX);
    info.physicalOffsetY = MulDiv(printer.physicalOffsetY, dpi, printer.logPixelsY);
    return info;
}

// Shared end of EndDoc and AbortDoc. The abort must come while the painter is still active, and
// the file is removed only after the painter has ended and stopped writing it.
void EndJob(PrinterDevice& device, bool finished)
{
    GdiReleaseImage(&device.page);
    if (device.painter != nullptr) {
        if (!finished)
            device.printer->abort();
        device.painter->end();
        device.painter.reset();
    }
    if (!finished && !device.jobFile.IsEmpty())
        QFile::remove(PathToQString(device.jobFile));
    device.inDoc = false;
    device.inPage = false;
    device.jobFile.Empty();
}

}  // namespace

HDC CreateDC(LPCSTR, LPCSTR device, LPCSTR output, const DEVMODE* devMode)
{
    if (!DeviceExists(device))
        return nullptr;
    ForgetDeadDevices();
    auto record = std::make_unique<PrinterDevice>();
    record->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (device != nullptr && *device != '\0' && !IsPdfPrinter(device))
        record->printer->setPrinterName(AnsiToQString(device));
    else
        record->printer->setOutputFormat(QPrinter::PdfFormat);
    DEVMODE settings;
    if (devMode != nullptr)
        settings = *devMode;
    else
        InitDevMode(settings, device);
    // The settings go in before measuring, because DeviceInfoOf reads paper and orientation from
    // the printer's layout.
    ApplyDevMode(settings, *record->printer);
    int dpi = DevModeResolution(settings);
    record->info = DeviceInfoOf(*record->printer, dpi);
    // Ports such as "FILE:" or "LPT1:" are not files.
    if (output != nullptr && *output != '\0' && CString(output).Right(1) != ":")
        record->output = output;
    HDC dc = GdiCreateSurfaceDC(&record->page, record->info, nullptr, nullptr);
    if (dc == nullptr)
        return nullptr;
    // Moving the pointer leaves the record in place, so the page address given to the DC stays
    // valid.
    Devices()[dc] = std::move(record);
    return dc;
}

int StartDoc(HDC dc, const DOCINFO* docInfo)
{
    PrinterDevice* device = DeviceOf(dc);
    if (device == nullptr || device->inDoc)
        return SP_ERROR;
    device->pagesDone = 0;
    QPrinter& printer = *device->printer;
    CString file = docInfo != nullptr && docInfo->lpszOutput != nullptr ? CString(docInfo->lpszOutput) : device->output;
    bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (file.IsEmpty() && pdf)
        return SP_ERROR;   // the PDF printer has nowhere else to write
    if (!file.IsEmpty())
        printer.setOutputFileName(PathToQString(file));   // turns a printer job into a PDF file too
    if (docInfo != nullptr && docInfo->lpszDocName != nullptr)
        printer.setDocName(AnsiToQString(docInfo->lpszDocName));
    device->painter = std::make_unique<QPainter>();
    // When the painter cannot begin, inDoc and jobFile are still unset, so the DC is outside a job
    // and StartDoc may be called again.
    if (!device->painter->begin(&printer)) {
        device->painter.reset();
        return SP_ERROR;
    }
    // A page goes out as the pixels the program drew: a PDF file would otherwise hold it as a
    // JPEG, with blurred edges and off-white paper.
    device->painter->setRenderHint(QPainter::LosslessImageRendering);
    device->jobFile = file;
    device->inDoc = true;
    return 1;
}

int StartPage(HDC dc)
{
    PrinterDevice* device = DeviceOf(dc);
    if (device == nullptr || !device->inDoc || device->inPage)
        return SP_ERROR;
    GdiReleaseImage(&device->page);
    // The image is allocated for the first page and reused for later ones; it is null again here
    // only if that allocation failed.
    if (device->page.isNull())
        device->page = QImage(device->info.widthPixels, device->info.heightPixels, QImage::Format_RGB32);
    if (device->page.isNull())
        return SP_ERROR;
    device->page.fill(Qt::white);
    device->inPage = true;
    return 1;
}

int EndPage(HDC dc)
{
    PrinterDevice* device = DeviceOf(dc);
    if (device == nullptr || !device->inPage)
        return SP_ERROR;
    GdiReleaseImage(&device->page);
    // Cleared before newPage, so a failure there still closes the page; the job itself stays open
    // until EndDoc or AbortDoc.
    device->inPage = false;
    // The page break comes before each page but the first, so three pages make two breaks and no
    // blank sheet follows the last.
    if (device->pagesDone > 0 && !device->printer->newPage())
        return SP_ERROR;
    // The printer is in full-page mode with its origin at the paper's corner, so the image is
    // shifted by the unprintable margin.
    QRectF area(device->info.physicalOffsetX, device->info.physicalOffsetY, device->page.width(),
                device->page.height());
    device->painter->drawImage(area, device->page);
    ++device->pagesDone;
    return 1;
}

int EndDoc(HDC dc)
{
    PrinterDevice* device = DeviceOf(dc);
    if (device == nullptr || !device->inDoc)
        return SP_ERROR;
    // A page left open is printed, not dropped, before the job ends.
    if (device->inPage)
        EndPage(dc);
    EndJob(*device, true);
    return 1;
}

int AbortDoc(HDC dc)
{
    PrinterDevice* device = DeviceOf(dc);
    if (device == nullptr || !device->inDoc)
        return SP_ERROR;
    EndJob(*device, false);
    return 1;
}

BOOL IsPrinterDC(HDC dc) { return DeviceOf(dc) != nullptr; }

const QImage* PrinterPageImage(HDC dc)
{
    PrinterDevice* device = DeviceOf(dc);
    return device != nullptr && device->inPage ? &device->page : nullptr;
}

// The caller owns the image and must keep it alive as long as the DC draws into it. The new DC is
// not filed in the map, so IsPrinterDC is false for it.
HDC CreatePrinterPreviewDC(HDC printer, int dpi, QImage* page)
{
    PrinterDevice* device = DeviceOf(printer);
    if (device == nullptr || page == nullptr || dpi <= 0)
        return nullptr;
    const GdiDeviceInfo info = DeviceInfoAt(device->info, dpi);
    GdiReleaseImage(page);
    *page = QImage(info.widthPixels, info.heightPixels, QImage::Format_RGB32);
    if (page->isNull())
        return nullptr;
    page->fill(Qt::white);
    return GdiCreateSurfaceDC(page, info, nullptr, nullptr);
}
