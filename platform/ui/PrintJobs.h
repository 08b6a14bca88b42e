// Printer DCs and their print jobs. A printer DC draws each page through the GDI layer into a
// page image at the printer's resolution; EndPage hands the image to a QPrinter, which sends it
// to the printer or writes it into a PDF file.
#pragma once

#include "platform/ui/PrintRecords.h"

class QImage;

// A DC for the device (a printer name, or PdfPrinterName()) with the settings (the defaults when
// NULL). `output` names a file to print into, as the port of "print to file". NULL for a device
// that does not exist. DeleteDC frees it as any DC.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* devMode);

// A job's output goes to the DOCINFO's file when it names one, else to the DC's output file,
// else to the printer; the PDF printer needs a file. SP_ERROR when the job cannot start.
int StartDoc(HDC dc, const DOCINFO* docInfo);
// Each page starts white; > 0 on success, SP_ERROR outside a job.
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
// Ends the job without finishing it; a file it was writing is removed.
int AbortDoc(HDC dc);

// Whether the handle is a live printer DC; the page image of one (NULL outside a page), for
// the preview's and tests' eyes.
BOOL IsPrinterDC(HDC dc);
const QImage* PrinterPageImage(HDC dc);

// Print preview at the preview's scale: a DC that draws the printer's page at `dpi` into `page`
// (sized to the printable area at that resolution and white), reporting the printer's paper,
// printable area and offsets at that resolution, so that what prints is drawn anew at the size
// it is shown rather than shrunk from the printer's pixels, which drops thin lines. NULL when
// `printer` is not a live printer DC or `dpi` is not positive. DeleteDC frees it.
HDC CreatePrinterPreviewDC(HDC printer, int dpi, QImage* page);
