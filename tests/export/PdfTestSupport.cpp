#include "tests/export/PdfTestSupport.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "app/TelvaView.h"
#include "export/PdfDocumentWriter.h"
#include "model/DibPixelReader.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawRectCurve.h"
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
        const size_t open = pdf.rfind("<<", dict);
        if (pdf.substr(open, dict - open).find("/Subtype /Image") != std::string::npos) {
            at = pdf.find("\nendstream", start);
            --i;
            continue;
        }
        if (i == index) {
            const std::string data = pdf.substr(start, end - start);
            if (pdf.substr(open, dict - open).find("/FlateDecode") == std::string::npos)
                return data;
            std::string out;
            CZlibStream::InflateBuffer(data.data(), data.size(), out);
            return out;
        }
        at = end;
    }
}

// qpdf's verdict: clean means exit 0 and no warning.
void ExpectQpdfClean(const std::string& pdf, const std::string& name)
{
    const std::string path = PdfTest::WriteTemp(name + ".pdf", pdf);
    std::string out;
    EXPECT_EQ(PdfTest::Run("qpdf --check '" + path + "'", out), 0) << name << "\n" << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << name << "\n" << out;
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The object's text from "N 0 obj" to its "endobj".
std::string ObjectText(const std::string& pdf, int number)
{
    const std::string head = "\n" + std::to_string(number) + " 0 obj\n";
    const size_t at = pdf.find(head);
    if (at == std::string::npos)
        return std::string();
    return pdf.substr(at + 1, pdf.find("endobj\n", at) + 7 - at - 1);
}

Picture ReadPpm(const std::string& path)
{
    Picture p;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> p.width >> p.height >> maxValue;
    in.get();
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    return p;
}

// The page as the view draws the one object on white, at the view's resolution.
Picture RenderWithView(CTelvaView* view, CTelvaDoc& doc, CTelvaObj* obj)
{
    CDrawRectCurve page(doc.GetLeftFrame());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    Picture p;
    CSharedDib* dib = view->RenderObjectToDib(&page, obj, &dc);
    if (dib == nullptr)
        return p;
    const void* bits = GlobalLock(dib->GetDIBHandle());
    CDibPixelReader reader(bits);
    p.width = reader.Width();
    p.height = reader.Height();
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    std::vector<BYTE> row(static_cast<size_t>(p.width) * 3);
    for (int y = 0; y < p.height; ++y) {
        reader.ReadRow(p.height - 1 - y, row.data());
        for (int x = 0; x < p.width; ++x) {
            unsigned char* out = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
            out[0] = row[x * 3 + 2];
            out[1] = row[x * 3 + 1];
            out[2] = row[x * 3];
        }
    }
    GlobalUnlock(dib->GetDIBHandle());
    delete dib;
    return p;
}

Picture RenderWithPoppler(const std::string& pdf, const std::string& name, int width, int height)
{
    const std::string path = PdfTest::WriteTemp(name + ".pdf", pdf);
    const std::string base = ::testing::TempDir() + name;
    std::string out;
    const std::string command = "pdftoppm -singlefile -scale-to-x " + std::to_string(width) + " -scale-to-y " +
                                std::to_string(height) + " '" + path + "' '" + base + "'";
    if (PdfTest::Run(command, out) != 0)
        return Picture();
    return ReadPpm(base + ".ppm");
}

// Poppler turns DeviceCMYK into RGB its own way, so colours are compared loosely: the pages
// must agree on which pixels carry ink (a channel more than 24 below white), and the ink's mean
// colour must have the same strongest channel.
bool IsInked(const Rgb& p) { return p.r < 231 || p.g < 231 || p.b < 231; }

double CoverageDifference(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.width == 0)
        return 1.0;
    size_t different = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (IsInked(a.At(x, y)) != IsInked(b.At(x, y)))
                ++different;
    return static_cast<double>(different) / (static_cast<double>(a.width) * a.height);
}

std::string ChannelOrder(const Picture& p)
{
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.At(x, y);
            if (!IsInked(c))
                continue;
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
    const int most = sum[0] >= sum[1] && sum[0] >= sum[2] ? 0 : (sum[1] >= sum[2] ? 1 : 2);
    return std::string(1, "rgb"[most]);
}

}  // namespace PdfTest
