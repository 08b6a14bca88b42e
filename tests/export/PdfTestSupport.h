// Exporting test documents to PDF and asking qpdf and poppler about the result.
#pragma once

#include <string>

#include "core/FillRecord.h"
#include "model/PdfExportSettings.h"

class CTelvaDoc;
class CTelvaView;

namespace PdfTest {

// Settings that make small, readable files: nothing compressed or embedded, no marks.
PdfExportSettings PlainSettings();
// The whole file as the writer makes it, with a fixed date in the marks.
std::string Export(CTelvaDoc& doc, CTelvaView* pView, const PdfExportSettings& settings);
// Runs a shell command; the exit status, with its standard output and error in `output`.
int Run(const std::string& command, std::string& output);
std::string WriteTemp(const std::string& name, const std::string& bytes);
// How often the text holds the piece, counted without overlaps.
int CountOf(const std::string& text, const std::string& what);
// A two-colour gradient fill of the kind, from one colour to the other, in 64 steps.
FillRecord Gradient(LONG kind, COLORREF to, COLORREF from);
// The inflated or plain data of every stream of the file, in file order.
std::string StreamData(const std::string& pdf, size_t index);

}  // namespace PdfTest
