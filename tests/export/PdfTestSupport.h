// Exporting test documents to PDF and asking qpdf and poppler about the result.
#pragma once

#include <string>
#include <vector>

#include "core/FillRecord.h"
#include "export/PdfExportSettings.h"
#include "tests/export/RenderCompare.h"

class CTelvaDoc;
class CTelvaObj;
class CTelvaView;

namespace PdfTest {

// Settings that make small, readable files: nothing compressed or embedded, no marks.
PdfExportSettings PlainSettings();
// The whole file as the writer makes it, with a fixed date in the marks.
std::string Export(CTelvaDoc& doc, CTelvaView* pView, const PdfExportSettings& settings);
// Runs a shell command; the exit status, with its standard output and error in `output`.
int Run(const std::string& command, std::string& output);
std::string WriteTemp(const std::string& name, const std::string& bytes);
// The text without its white space and form feeds, as words read back are compared.
std::string WithoutSpaces(std::string text);
// How often the text holds the piece, counted without overlaps.
int CountOf(const std::string& text, const std::string& what);
// A two-colour gradient fill of the kind, from one colour to the other, in 64 steps.
FillRecord Gradient(LONG kind, COLORREF to, COLORREF from);
// The inflated or plain data of the file's streams other than images, in file order.
std::string StreamData(const std::string& pdf, size_t index);

// qpdf's verdict: clean means exit 0 and no warning.
void ExpectQpdfClean(const std::string& pdf, const std::string& name);
// The object's text from "N 0 obj" to its "endobj".
std::string ObjectText(const std::string& pdf, int number);

// The picture helpers, under the names the PDF tests use.
using RenderTest::ChannelOrder;
using RenderTest::CoverageDifference;
using RenderTest::InkedShare;
using RenderTest::IsInked;
using RenderTest::Picture;
using RenderTest::ReadPpm;
using RenderTest::RenderWithView;
using RenderTest::Rgb;

Picture RenderWithPoppler(const std::string& pdf, const std::string& name, int width, int height);

}  // namespace PdfTest
