/*
 * Turns a test document into PDF bytes held in a string, then searches those bytes or hands them
 * to outside tools. The searching helpers match plain text and use no PDF parser. The qpdf and
 * poppler helpers share one path: WriteTemp puts the bytes in gtest's temporary directory, Run
 * starts the tool through a shell, and the exit status decides. Both build the file name from the
 * caller's name, so using a name again overwrites the earlier file.
 */
#include "tests/export/PdfTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "commands/TelvaView.h"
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
    // Set before Write, so the date text does not depend on the day the test runs.
    writer.m_dateText = "12/17/2026, 9:5";
    CMemFile file(1 << 16);
    writer.Write(file);
    // The length is passed along because PDF data can hold zero bytes, which would cut a C string
    // short.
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
    // Drains the pipe before pclose, so a tool with much output cannot block on a full pipe.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    // Death by a signal gives -1, as does a pipe that would not open. A command the shell cannot
    // find exits with 127, so a missing tool also counts as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = ::testing::TempDir() + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a tool opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string WithoutSpaces(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) || c == '\f'; }),
               text.end());
    return text;
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    // Steps over the whole match, so "aa" is found twice in "aaaa". The piece must not be empty,
    // or the search would not advance.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The end colour comes first in the parameters and lands in `colour`; the start colour goes to
// `secondColour`.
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
            // Cancels the loop's ++i, so this hit is not counted. At i == 0 the unsigned value
            // wraps round and the increment brings it back to 0.
            --i;
            continue;
        }
        const size_t start = dict + 7;
        const size_t end = pdf.find("\nendstream", start);
        const size_t open = pdf.rfind("<<", dict);
        // Looks between the nearest "<<" and the keyword. Image streams are passed over without
        // using up an index, so index 1 is the second non-image stream however many images lie
        // between.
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
    // EXPECT rather than ASSERT, so the warning check still runs after a bad exit status and both
    // failures show qpdf's output.
    EXPECT_EQ(PdfTest::Run("qpdf --check '" + path + "'", out), 0) << name << "\n" << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << name << "\n" << out;
}


// The object's text from "N 0 obj" to its "endobj".
std::string ObjectText(const std::string& pdf, int number)
{
    // The leading line feed keeps a search for object 2 from matching inside "12 0 obj".
    const std::string head = "\n" + std::to_string(number) + " 0 obj\n";
    const size_t at = pdf.find(head);
    if (at == std::string::npos)
        return std::string();
    return pdf.substr(at + 1, pdf.find("endobj\n", at) + 7 - at - 1);
}



Picture RenderWithPoppler(const std::string& pdf, const std::string& name, int width, int height)
{
    const std::string path = PdfTest::WriteTemp(name + ".pdf", pdf);
    const std::string base = ::testing::TempDir() + name;
    std::string out;
    // With -singlefile, pdftoppm writes one page and adds no page number, so the result is exactly
    // base + ".ppm". Width and height are scaled separately, so the page's proportions may change.
    const std::string command = "pdftoppm -singlefile -scale-to-x " + std::to_string(width) + " -scale-to-y " +
                                std::to_string(height) + " '" + path + "' '" + base + "'";
    if (PdfTest::Run(command, out) != 0)
        return Picture();
    return ReadPpm(base + ".ppm");
}

// Poppler turns DeviceCMYK into RGB its own way, so colours are compared loosely: the pages
// must agree on which pixels carry ink (a channel more than 24 below white), and the ink's mean
// colour must have the same strongest channel.



}  // namespace PdfTest
