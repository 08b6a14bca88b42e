/*
 * Translates between DEVMODE and DEVNAMES records and Qt's printer objects. InitDevMode and the
 * two Create functions build records, the Read functions check a block's size before copying from
 * it, and ApplyDevMode and ReadDevModeFrom carry settings to and from a QPrinter. A dialog's round
 * trip is SelectPrinter before it is shown and ReadDevModeFrom afterwards. The dmFields bits
 * decide which members count when settings are applied; a member without its bit gives way to a
 * default or is left alone.
 */
#include "platform/ui/PrinterSettings.h"

#include <algorithm>
#include <cstring>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ui/QtText.h"
#include "platform/win/GlobalMemory.h"

namespace {

const int kDefaultResolution = 300;
// Resolutions beyond this make page images of hundreds of megabytes.
const int kMaxResolution = 1200;

struct PaperKind {
    short dmPaper;
    QPageSize::PageSizeId qt;
};

// Searched in both directions, by PageSizeOf and DmPaperOf, so a paper added here works for
// applying and for reading back.
const PaperKind kPapers[] = {
    {DMPAPER_LETTER, QPageSize::Letter}, {DMPAPER_LEGAL, QPageSize::Legal},
    {DMPAPER_EXECUTIVE, QPageSize::Executive}, {DMPAPER_A3, QPageSize::A3},
    {DMPAPER_A4, QPageSize::A4}, {DMPAPER_A5, QPageSize::A5},
    {DMPAPER_B4, QPageSize::B4}, {DMPAPER_B5, QPageSize::B5},
    {DMPAPER_TABLOID, QPageSize::Tabloid}, {DMPAPER_LEDGER, QPageSize::Ledger},
};

// Clearing the whole field first guarantees the terminator: a 32-byte field takes at most 31
// characters and longer names are cut.
void CopyName(char* field, size_t size, LPCSTR name)
{
    std::memset(field, 0, size);
    if (name != nullptr)
        std::strncpy(field, name, size - 1);
}

// A paper code from the table wins over explicit dimensions. A code of 0 or one not in the table
// falls through to the dimensions, which need both field bits and positive values; failing that,
// the paper is Letter.
QPageSize PageSizeOf(const DEVMODE& devMode)
{
    if ((devMode.dmFields & DM_PAPERSIZE) != 0 && devMode.dmPaperSize != 0) {
        for (const PaperKind& kind : kPapers)
            if (kind.dmPaper == devMode.dmPaperSize)
                return QPageSize(kind.qt);
    }
    bool custom = (devMode.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH);
    if (custom && devMode.dmPaperWidth > 0 && devMode.dmPaperLength > 0) {
        // Tenths of a millimetre: 2100 by 2970 becomes 210 by 297 mm. ExactMatch keeps Qt from
        // snapping a near size to a standard one.
        QSizeF tenths(devMode.dmPaperWidth, devMode.dmPaperLength);
        return QPageSize(tenths / 10.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    return QPageSize(QPageSize::Letter);
}

QPrinter::DuplexMode DuplexOf(const DEVMODE& devMode)
{
    if ((devMode.dmFields & DM_DUPLEX) == 0)
        return QPrinter::DuplexNone;
    switch (devMode.dmDuplex) {
    case DMDUP_VERTICAL: return QPrinter::DuplexLongSide;
    case DMDUP_HORIZONTAL: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexNone;
    }
}

short DmPaperOf(const QPageSize& size)
{
    for (const PaperKind& kind : kPapers)
        if (kind.qt == size.id())
            return kind.dmPaper;
    // Zero marks a paper without a code, which makes PageSizeOf use the width and length instead.
    return 0;
}

}  // namespace

LPCSTR PdfPrinterName() { return "Print to PDF"; }

BOOL IsPdfPrinter(LPCSTR deviceName) { return deviceName != nullptr && std::strcmp(deviceName, PdfPrinterName()) == 0; }

std::vector<CString> AvailablePrinterNames()
{
    std::vector<CString> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(QStringToAnsi(name));
    names.push_back(PdfPrinterName());
    return names;
}

CString DefaultPrinterName()
{
    QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? CString(PdfPrinterName()) : QStringToAnsi(name);
}

// The record is cleared first, so members not set below are zero; collation is thus flagged as
// present but off.
void InitDevMode(DEVMODE& devMode, LPCSTR deviceName)
{
    std::memset(&devMode, 0, sizeof devMode);
    CopyName(devMode.dmDeviceName, sizeof devMode.dmDeviceName, deviceName);
    devMode.dmSpecVersion = DM_SPECVERSION;
    devMode.dmSize = sizeof(DEVMODE);
    devMode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION | DM_DUPLEX |
                       DM_COLOR | DM_COLLATE;
    devMode.dmOrientation = DMORIENT_PORTRAIT;
    devMode.dmPaperSize = DMPAPER_LETTER;
    devMode.dmScale = 100;
    devMode.dmCopies = 1;
    devMode.dmPrintQuality = kDefaultResolution;
    devMode.dmYResolution = kDefaultResolution;
    devMode.dmColor = DMCOLOR_COLOR;
    devMode.dmDuplex = DMDUP_SIMPLEX;
}

// The caller owns the returned block and has to free it.
HGLOBAL CreateDevModeBlock(const DEVMODE& devMode)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODE));
    if (block == nullptr)
        return nullptr;
    std::memcpy(GlobalLock(block), &devMode, sizeof devMode);
    GlobalUnlock(block);
    return block;
}

// The three names follow the header, each with its terminator. With an 8-byte header, the names
// "A", "BC" and "D" start at 8, 10 and 13 and the block takes 15 bytes. Null names are stored as
// empty ones.
HGLOBAL CreateDevNamesBlock(LPCSTR driver, LPCSTR device, LPCSTR output, BOOL isDefault)
{
    LPCSTR names[3] = {driver != nullptr ? driver : "", device != nullptr ? device : "",
                       output != nullptr ? output : ""};
    size_t size = sizeof(DEVNAMES);
    for (LPCSTR name : names)
        size += std::strlen(name) + 1;
    // Offsets are stored as WORDs, so a larger block could not be addressed.
    if (size > 0xFFFF)
        return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (block == nullptr)
        return nullptr;
    char* bytes = static_cast<char*>(GlobalLock(block));
    DEVNAMES* record = reinterpret_cast<DEVNAMES*>(bytes);
    WORD* offsets[3] = {&record->wDriverOffset, &record->wDeviceOffset, &record->wOutputOffset};
    size_t at = sizeof(DEVNAMES);
    for (int i = 0; i < 3; ++i) {
        *offsets[i] = static_cast<WORD>(at);
        std::strcpy(bytes + at, names[i]);
        at += std::strlen(names[i]) + 1;
    }
    record->wDefault = isDefault ? DN_DEFAULTPRN : 0;
    GlobalUnlock(block);
    return block;
}

BOOL ReadDevModeBlock(HGLOBAL block, DEVMODE* devMode)
{
    if (GlobalSize(block) < sizeof(DEVMODE))
        return FALSE;
    std::memcpy(devMode, GlobalLock(block), sizeof(DEVMODE));
    GlobalUnlock(block);
    // The name in the block may fill its field without a terminator, so the copy is given one; the
    // block is left unchanged.
    devMode->dmDeviceName[CCHDEVICENAME - 1] = '\0';
    return TRUE;
}

CString ReadDevNamesField(HGLOBAL block, int which)
{
    size_t size = GlobalSize(block);
    if (size < sizeof(DEVNAMES) || which < 0 || which > 2)
        return CString();
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    const DEVNAMES* record = reinterpret_cast<const DEVNAMES*>(bytes);
    WORD offsets[3] = {record->wDriverOffset, record->wDeviceOffset, record->wOutputOffset};
    size_t at = offsets[which];
    CString name;
    // The name must end inside the block: a damaged record gives no name rather than a read past it.
    const void* end = at < size ? std::memchr(bytes + at, '\0', size - at) : nullptr;
    if (end != nullptr)
        name = bytes + at;
    // The block is movable, so its bytes may be read only while it is locked; the name is taken
    // before this.
    GlobalUnlock(block);
    return name;
}

int DevModeResolution(const DEVMODE& devMode)
{
    // Zero and negative qualities are not dpi figures and give 300; 2400 is capped to 1200. The
    // vertical resolution is not consulted.
    int dpi = (devMode.dmFields & DM_PRINTQUALITY) != 0 && devMode.dmPrintQuality > 0 ? devMode.dmPrintQuality
                                                                                        : kDefaultResolution;
    return std::min(dpi, kMaxResolution);
}

void ApplyDevMode(const DEVMODE& devMode, QPrinter& printer)
{
    bool landscape = (devMode.dmFields & DM_ORIENTATION) != 0 && devMode.dmOrientation == DMORIENT_LANDSCAPE;
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(PageSizeOf(devMode), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    printer.setDuplex(DuplexOf(devMode));
    // Without a positive count, the printer keeps the number of copies it had.
    if ((devMode.dmFields & DM_COPIES) != 0 && devMode.dmCopies > 0)
        printer.setCopyCount(devMode.dmCopies);
    printer.setColorMode((devMode.dmFields & DM_COLOR) != 0 && devMode.dmColor == DMCOLOR_MONOCHROME
                             ? QPrinter::GrayScale
                             : QPrinter::Color);
    printer.setResolution(DevModeResolution(devMode));
}

// Field bits are added, not replaced, and resolution, colour and collation are not touched, so the
// caller's earlier values for those survive.
void ReadDevModeFrom(const QPrinter& printer, DEVMODE& devMode)
{
    QPageLayout layout = printer.pageLayout();
    devMode.dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DUPLEX | DM_COPIES;
    devMode.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    devMode.dmPaperSize = DmPaperOf(layout.pageSize());
    // The page size does not depend on orientation: landscape A4 still gives a width of 2100 and a
    // length of 2970.
    QSizeF millimetres = layout.pageSize().size(QPageSize::Millimeter);
    // Adding 0.5 rounds to nearest: 215.9 mm gives 2159 even if the product falls just below it in
    // floating point.
    devMode.dmPaperWidth = static_cast<short>(millimetres.width() * 10 + 0.5);
    devMode.dmPaperLength = static_cast<short>(millimetres.height() * 10 + 0.5);
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: devMode.dmDuplex = DMDUP_VERTICAL; break;
    case QPrinter::DuplexShortSide: devMode.dmDuplex = DMDUP_HORIZONTAL; break;
    default: devMode.dmDuplex = DMDUP_SIMPLEX; break;
    }
    devMode.dmCopies = static_cast<short>(std::max(1, printer.copyCount()));
}

// The device is chosen before the settings so that they are applied to the printer they are meant
// for. If the block holds no DEVMODE, the printer keeps its own settings.
void SelectPrinter(QPrinter& printer, const CString& device, HGLOBAL devModeBlock)
{
    if (IsPdfPrinter(device) || device.IsEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(AnsiToQString(device));
    DEVMODE devMode;
    if (ReadDevModeBlock(devModeBlock, &devMode))
        ApplyDevMode(devMode, printer);
}
