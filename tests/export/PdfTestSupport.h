// Exporting test documents to PDF and asking qpdf and poppler about the result.
#pragma once

#include <string>
#include <vector>

#include "model/PdfExportSettings.h"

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
// The inflated or plain data of the file's streams other than images, in file order.
std::string StreamData(const std::string& pdf, size_t index);

// qpdf's verdict: clean means exit 0 and no warning.
void ExpectQpdfClean(const std::string& pdf, const std::string& name);
int CountOf(const std::string& text, const std::string& what);
// The object's text from "N 0 obj" to its "endobj".
std::string ObjectText(const std::string& pdf, int number);

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;   // top row first
    Rgb At(int x, int y) const
    {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture ReadPpm(const std::string& path);
// The page as the view draws the one object on white, at the view's resolution.
Picture RenderWithView(CTelvaView* view, CTelvaDoc& doc, CTelvaObj* obj);
Picture RenderWithPoppler(const std::string& pdf, const std::string& name, int width, int height);

// Poppler turns DeviceCMYK into RGB its own way, so colours are compared loosely: the pages
// must agree on which pixels carry ink (a channel more than 24 below white), and the ink's mean
// colour must have the same strongest channel.
bool IsInked(const Rgb& p);
double CoverageDifference(const Picture& a, const Picture& b);
std::string ChannelOrder(const Picture& p);

}  // namespace PdfTest
