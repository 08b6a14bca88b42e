#include "tests/export/PdfTestSupport.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "export/PdfDocumentWriter.h"
#include "export/ZlibStream.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/MemFile.h"

namespace PdfTest {

PdfExportSettings PlainSettings()
{
    PdfExportSettings settings;
    settings.bitmapCompression = 0;
    settings.compressTextAndLineArt = 0;
    settings.embedAllFonts = 0;
    settings.includeMarksAndBleeds = 0;
    return settings;
}

std::string Export(CTelvaDoc& doc, CTelvaView* pView, const PdfExportSettings& settings)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CPdfDocumentWriter writer(doc, pView, &dc, settings);
    writer.m_dateText = "12/17/2026, 9:5";
    CMemFile file(1 << 16);
    writer.Write(file);
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

int Run(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

FillRecord Gradient(LONG kind, COLORREF to, COLORREF from)
{
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    fill.subKind = kind;
    fill.colour = to;
    fill.secondColour = from;
    fill.gradientSteps = 64;
    return fill;
}

std::string StreamData(const std::string& pdf, size_t index)
{
    size_t at = 0;
    for (size_t i = 0;; ++i) {
        const size_t dict = pdf.find("stream\n", at);
        if (dict == std::string::npos)
            return std::string();
        // "endstream\n" also ends in "stream\n".
        if (dict >= 3 && pdf.compare(dict - 3, 3, "end") == 0) {
            at = dict + 7;
            --i;
            continue;
        }
        const size_t start = dict + 7;
        const size_t end = pdf.find("\nendstream", start);
        if (i == index) {
            const std::string data = pdf.substr(start, end - start);
            const size_t open = pdf.rfind("<<", dict);
            if (pdf.substr(open, dict - open).find("/FlateDecode") == std::string::npos)
                return data;
            std::string out;
            CZlibStream::InflateBuffer(data.data(), data.size(), out);
            return out;
        }
        at = end;
    }
}

}  // namespace PdfTest
