// Pictures of exported pages beside the view's own rendering: the view's picture of one object
// on the page, pictures read back from PPM files, and the loose comparison of the two.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"

class CTelvaDoc;
class CTelvaObj;
class CTelvaView;

namespace RenderTest {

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
// The page as File > Export writes it as a PNG picture at the resolution (dots per inch), read
// back from the file; empty when the export fails.
Picture ExportedPng(CTelvaView* view, const RECT& page, int dpi, const std::string& name);
// Other programs turn CMYK into RGB their own way, so colours are compared loosely: the pages
// must agree on which pixels carry ink (a channel more than 24 below white), and the ink's mean
// colour must have the same strongest channel.
bool IsInked(const Rgb& p);
// The share of the picture's pixels that carry ink.
double InkedShare(const Picture& p);
double CoverageDifference(const Picture& a, const Picture& b);
std::string ChannelOrder(const Picture& p);
// Writes the picture as a PPM beside the test's other files when PDF_TEST_DUMP is set.
void DumpIfAsked(const Picture& p, const std::string& name);

}  // namespace RenderTest
