// PDF export of a Letter page of 10,000 filled and outlined rectangles and ellipses, the whole
// process from the saved document: a child process opens the ".qmk" file and writes the PDF
// file; the time and the child's peak memory are printed (targets: under 0.3 s, under 60 MB).
// "make FILE" only saves the document, and "export FILE PDF" is the child's part alone.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "export/PdfDocumentWriter.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"

extern char** environ;

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "export") == 0)
        return ExportDocument(argv[2], argv[3]);
    // The saved document alone, for timing the export child from outside.
    if (argc == 3 && std::strcmp(argv[1], "make") == 0)
        return MakeDocument(argv[2]);
    const std::string folder = "/tmp/bench_pdf_export." + std::to_string(getpid());
    const std::string qmk = folder + ".qmk", pdf = folder + ".pdf";
    if (MakeDocument(qmk.c_str()) != 0) {
        std::fprintf(stderr, "cannot save %s\n", qmk.c_str());
        return 1;
    }
    // The export runs alone in a child, so its peak memory is the export's.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    char* args[] = {self, const_cast<char*>("export"), const_cast<char*>(qmk.c_str()),
                    const_cast<char*>(pdf.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, environ) != 0)
        return 1;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    FILE* f = std::fopen(pdf.c_str(), "rb");
    long bytes = 0;
    if (f) {
        std::fseek(f, 0, SEEK_END);
        bytes = std::ftell(f);
        std::fclose(f);
    }
    std::printf("shapes %d, PDF bytes %ld\nwhole process %.3f s (target 0.3 s)\npeak memory %.1f MB (target 60 MB)\n",
                kColumns * kRows, bytes, seconds, usage.ru_maxrss / 1024.0);
    std::remove(qmk.c_str());
    std::remove(pdf.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
