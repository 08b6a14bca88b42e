// Printer settings at the Qt edge: the printers there are, DEVMODE and DEVNAMES blocks made and
// read, and a DEVMODE as the QPrinter page layout, duplex, copies and resolution it asks for.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/PrintRecords.h"

class QPrinter;

// The printer that writes PDF files: always present, and the default when the system has none.
LPCSTR PdfPrinterName();
BOOL IsPdfPrinter(LPCSTR deviceName);
// The system's printers (Qt's) and then the PDF printer.
std::vector<CString> AvailablePrinterNames();
CString DefaultPrinterName();

// A DEVMODE with the device's name and the defaults: Letter portrait, 300 dpi, one copy, simplex.
void InitDevMode(DEVMODE& devMode, LPCSTR deviceName);
// Global blocks as the print dialog hands them over (GMEM_MOVEABLE); NULL when out of memory.
HGLOBAL CreateDevModeBlock(const DEVMODE& devMode);
HGLOBAL CreateDevNamesBlock(LPCSTR driver, LPCSTR device, LPCSTR output, BOOL isDefault);
// A copy of the block's DEVMODE; FALSE for a block too small to hold one.
BOOL ReadDevModeBlock(HGLOBAL block, DEVMODE* devMode);
// The device name of a DEVNAMES block (which: 0 driver, 1 device, 2 output); empty when the
// block is missing or its offsets point outside it.
CString ReadDevNamesField(HGLOBAL block, int which);

// Applies the settings to the printer: page size and orientation (custom sizes in tenths of a
// millimetre are taken exactly), no margins, duplex, copies and resolution.
void ApplyDevMode(const DEVMODE& devMode, QPrinter& printer);
// Points the printer at the device (the PDF printer for an empty name or the PDF printer's)
// and applies the settings of the DEVMODE block, when it holds one: what every dialog does
// before it shows the printer.
void SelectPrinter(QPrinter& printer, const CString& device, HGLOBAL devModeBlock);
// The other way, after the user changed them in Qt's dialogs.
void ReadDevModeFrom(const QPrinter& printer, DEVMODE& devMode);
// The resolution the settings ask for in dots per inch (one for both axes, as Qt prints).
int DevModeResolution(const DEVMODE& devMode);
