// PDF export of a Letter page of 10,000 filled and outlined rectangles and ellipses, the whole
// process from the saved document: a child process opens the ".qmk" file and writes the PDF
// file; the time and the child's peak memory are printed (targets: under 0.3 s, under 60 MB).
// Beside it, in the same run and in turn with it, a reference child opens the same document and
// writes nothing: the ratio says what the export adds to the process that reads the document.
// "make FILE" only saves the document, "export FILE PDF" is the exporting child's part alone
// and "open FILE" the reference child's.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "export/PdfDocumentWriter.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"

extern char** environ;

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr int kRuns = 5;

COLORREF Colour(int i) { return RGB((i * 53) % 256, (i * 97) % 256, (i * 151) % 256); }

int MakeDocument(const char* path)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CSize page = doc.GetPageSize();
    const int cw = page.cx / kColumns, ch = page.cy / kRows;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int x = (i % kColumns) * cw, y = (i / kColumns) * ch;
        const CRect r(x + 10, y + 10, x + cw - 10, y + ch - 10);
        CDrawPenBrush* shape = (i % 2) ? static_cast<CDrawPenBrush*>(new CDrawEllipseCurve(r))
                                       : static_cast<CDrawPenBrush*>(new CDrawRectCurve(r));
        shape->m_fill.kind = FillRecord::kSolid;
        shape->m_fill.colour = Colour(i);
        shape->m_outline.colour = Colour(i + 7);
        shape->m_outline.width = 10;
        doc.Add(shape);
    }
    return doc.OnSaveDocument(path) ? 0 : 1;
}

int ExportDocument(const char* path, const char* pdf)
{
    const auto start = std::chrono::steady_clock::now();
    CTelvaDoc doc;
    if (!doc.OnOpenDocument(path))
        return 1;
    const double openSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    PdfExportSettings settings;
    CPdfDocumentWriter writer(doc, nullptr, &dc, settings);
    CString error;
    if (!writer.WriteFile(pdf, error)) {
        std::fprintf(stderr, "%s\n", error.GetString());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("open %.3f s, open and export %.3f s\n", openSeconds, seconds);
    return 0;
}

// Runs the program itself with the arguments; the wall time and the child's peak memory.
bool RunChild(std::vector<std::string> arguments, double& seconds, double& megabytes)
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return false;
    arguments.insert(arguments.begin(), self);
    std::vector<char*> args;
    for (std::string& a : arguments)
        args.push_back(&a[0]);
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args.data(), environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    megabytes = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int OpenDocument(const char* path)
{
    CTelvaDoc doc;
    return doc.OnOpenDocument(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "export") == 0)
        return ExportDocument(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "open") == 0)
        return OpenDocument(argv[2]);
    // The saved document alone, for timing the export child from outside.
    if (argc == 3 && std::strcmp(argv[1], "make") == 0)
        return MakeDocument(argv[2]);
    const std::string folder = "/tmp/bench_pdf_export." + std::to_string(getpid());
    const std::string qmk = folder + ".qmk", pdf = folder + ".pdf";
    if (MakeDocument(qmk.c_str()) != 0) {
        std::fprintf(stderr, "cannot save %s\n", qmk.c_str());
        return 1;
    }
    // Each export runs alone in a child, so its peak memory is the export's; the reference
    // child runs between them.
    std::vector<double> exportTimes, openTimes, ratios, exportMemory, openMemory;
    bool ok = true;
    for (int run = 0; run < kRuns && ok; ++run) {
        double t = 0, m = 0, r = 0, rm = 0;
        ok = RunChild({"export", qmk, pdf}, t, m) && RunChild({"open", qmk}, r, rm);
        exportTimes.push_back(t);
        exportMemory.push_back(m);
        openTimes.push_back(r);
        openMemory.push_back(rm);
        ratios.push_back(t / r);
    }
    FILE* f = std::fopen(pdf.c_str(), "rb");
    long bytes = 0;
    if (f) {
        std::fseek(f, 0, SEEK_END);
        bytes = std::ftell(f);
        std::fclose(f);
    }
    std::printf("shapes %d, PDF bytes %ld, medians of %d runs\n", kColumns * kRows, bytes, kRuns);
    std::printf("whole process %.3f s (target 0.3 s), peak memory %.1f MB (target 60 MB)\n", Median(exportTimes),
                Median(exportMemory));
    std::printf("reference: open only %.3f s, peak memory %.1f MB; export / open ratio %.2f\n", Median(openTimes),
                Median(openMemory), Median(ratios));
    std::remove(qmk.c_str());
    std::remove(pdf.c_str());
    return ok ? 0 : 1;
}
