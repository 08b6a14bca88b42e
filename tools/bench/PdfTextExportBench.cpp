// PDF export of 20 pages of frame text beside Inkscape's PDF export of the same text. The story
// of the text benchmarks (BenchStory.h, some 60,000 characters) flows through a chain of 20
// column frames, one on each Letter page; "make" saves that document and an SVG file of 20 pages
// that places each composed line of each frame where composition put it, in the same face and
// size. The two whole processes then run in turn, each from its own file to its PDF: a child of
// this program that opens the document in a view and writes it as File > Export does, and
// "inkscape story.svg --export-type=pdf". Prints the median times, the peak memory and the median
// ratio of the pairs (target: ours at most a third of Inkscape's).
//
//   bench_pdf_text_export [runs]          both files in a scratch folder, then the runs
//   bench_pdf_text_export make FOLDER     story.qmk and story.svg only
//   bench_pdf_text_export export QMK PDF  the exporting child's part alone
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/PdfDocumentWriter.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/model/ViewTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"
#include "tools/bench/BenchStory.h"

extern char** environ;

namespace {

constexpr int kDefaultRuns = 5;
constexpr int kMargin = 720;
// One column of the story's width, as tall as a Letter page's text area.
constexpr int kColumnHeight = 15840 - 2 * kMargin;
// Inkscape's pages stand one below the other, this far apart, in points.
constexpr int kPageGap = 20;

// The document: 20 pages, a frame on each at the top-left margin, all of one chain.
void BuildDocument(CTelvaDoc& doc, CStory*& story, std::vector<CTextFrame*>& frames)
{
    doc.OnNewDocument();
    const CRect sheet = doc.GetPage(0)->GetRect();
    for (int i = 1; i < bench_story::kFrames; ++i)
        doc.InsertPageAt(i, FALSE, new CPage(sheet.left, sheet.top, sheet.right, sheet.bottom));
    story = new CStory(doc.GetNewStoryId());
    bench_story::FillBenchStory(*story, bench_story::MakeParagraphs());
    doc.AddStory(story);
    for (int n = 0; n < bench_story::kFrames; ++n) {
        const CRect page = doc.GetPageFrameAt(n);
        auto* frame = new CTextFrame(CRect(page.left + kMargin, page.top + kMargin,
                                           page.left + kMargin + bench_story::kFrameWidth,
                                           page.top + kMargin + kColumnHeight));
        frame->m_pDocument = &doc;
        doc.GetPage(n)->Add(frame);
        auto* entry = new StoryFrameEntry;
        entry->page = doc.GetPage(n);
        entry->frame = frame;
        story->AddFrame(entry);
        frame->storyId = static_cast<LONG>(story->storyId);
        frame->story = story;
        frames.push_back(frame);
    }
}

std::string XmlText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': break;
        default: out += c; break;
        }
    }
    return out;
}

// Each composed line of each frame as an SVG text element on its frame's page, in points.
std::string MakeSvg(CTelvaDoc& doc, const CStory& story, const std::vector<CTextFrame*>& frames, int& lines)
{
    const std::string text = story.text.GetString();
    std::ostringstream svg;
    const int pages = static_cast<int>(frames.size());
    // The drawing's own size is its first page's; Inkscape's further pages lie below it.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
           "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" width=\"612pt\" height=\"792pt\" "
           "viewBox=\"0 0 612 792\">\n<sodipodi:namedview>\n";
    for (int n = 0; n < pages; ++n)
        svg << "<inkscape:page x=\"0\" y=\"" << n * (792 + kPageGap) << "\" width=\"612\" height=\"792\"/>\n";
    svg << "</sodipodi:namedview>\n";
    lines = 0;
    for (int n = 0; n < pages; ++n) {
        const CTextFrame& frame = *frames[static_cast<size_t>(n)];
        const CRect page = doc.GetPageFrameAt(n);
        const double top = n * (792 + kPageGap);
        int at = frame.firstChar;
        for (int i = 0; i < frame.layout.GetLineCount() && at >= 0; ++i) {
            const int count = static_cast<int>(frame.layout.lineCharCount[i]);
            const std::string line = text.substr(static_cast<size_t>(at), static_cast<size_t>(count));
            const int paragraph = static_cast<int>(std::count(text.begin(), text.begin() + at, '\r'));
            const double x = (frame.layout.lineX[i] - page.left) / 20.0;
            const double y = top + (frame.layout.lineBottom[i] - page.top) / 20.0;
            svg << "<text x=\"" << x << "\" y=\"" << y << "\" font-family=\"" << bench_story::kFace
                << "\" font-size=\"" << bench_story::ParagraphPoints(paragraph) << "\">" << XmlText(line)
                << "</text>\n";
            at += count;
            ++lines;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

int MakeFiles(const std::string& folder)
{
    ViewWindow window;
    CStory* story = nullptr;
    std::vector<CTextFrame*> frames;
    BuildDocument(*window.doc, story, frames);
    story->RecomposeAll(window.view);
    int lines = 0;
    const std::string svg = MakeSvg(*window.doc, *story, frames, lines);
    std::ofstream(folder + "/story.svg", std::ios::binary) << svg;
    if (!window.doc->OnSaveDocument((folder + "/story.qmk").c_str()))
        return 1;
    const int shown = frames.back()->lastChar + 1;
    std::printf("story of %d characters; %d composed lines on %d pages show %d of them\n", story->GetTextLength(),
                lines, bench_story::kFrames, shown);
    return 0;
}

// The program's part: the saved document opened in a view, its text composed as the view shows
// it, and every page written as File > Export writes PDF (the settings of a first run).
int ExportDocument(const char* qmk, const char* pdf)
{
    ViewWindow window;
    if (!window.doc->OnOpenDocument(qmk))
        return 1;
    for (INT_PTR i = 0; i < window.doc->m_stories.GetSize(); ++i)
        static_cast<CDocumentStory*>(window.doc->m_stories[i])->AsStory()->RecomposeAll(window.view);
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CPdfDocumentWriter writer(*window.doc, window.view, &measure, PdfExportSettings());
    CString error;
    if (!writer.WriteFile(pdf, error)) {
        std::fprintf(stderr, "%s\n", error.GetString());
        return 1;
    }
    return 0;
}

struct Measured {
    double seconds = 0;
    double megabytes = 0;
};

// Runs the program (found on the path when it has no slash) with its arguments and no shell;
// false when it cannot start or does not exit with 0.
bool RunProcess(const std::vector<std::string>& arguments, Measured& measured, const char* output = "/dev/null")
{
    std::vector<std::string> copy = arguments;
    std::vector<char*> argv;
    for (std::string& a : copy)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.megabytes = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

std::string SelfPath()
{
    char self[4096] = {};
    return readlink("/proc/self/exe", self, sizeof self - 1) > 0 ? self : "";
}

int Compare(int runs)
{
    char pattern[] = "/tmp/bench_pdf_text_export.XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return 1;
    const std::string folder = pattern;
    const std::string self = SelfPath();
    Measured made;
    if (!RunProcess({self, "make", folder}, made)) {
        std::fprintf(stderr, "cannot make the files in %s\n", folder.c_str());
        return 1;
    }
    const std::string qmk = folder + "/story.qmk", svg = folder + "/story.svg";
    const std::string ours = folder + "/ours.pdf", theirs = folder + "/inkscape.pdf";
    const std::vector<std::string> exportCommand = {self, "export", qmk, ours};
    const std::vector<std::string> inkscapeCommand = {"inkscape", svg, "--export-type=pdf",
                                                      "--export-filename=" + theirs};
    // One run of each first, uncounted: the font caches and the page cache warm for both.
    Measured a, b;
    if (!RunProcess(exportCommand, a)) {
        std::fprintf(stderr, "the export failed\n");
        return 1;
    }
    if (!RunProcess(inkscapeCommand, b)) {
        std::fprintf(stderr, "inkscape did not run (tools/bench/pdf-text-export-vs-inkscape.sh installs it)\n");
        return 1;
    }
    std::vector<double> ourTimes, theirTimes, ratios, ourMemory, theirMemory;
    for (int run = 0; run < runs; ++run) {
        if (!RunProcess(exportCommand, a) || !RunProcess(inkscapeCommand, b))
            return 1;
        ourTimes.push_back(a.seconds);
        theirTimes.push_back(b.seconds);
        ourMemory.push_back(a.megabytes);
        theirMemory.push_back(b.megabytes);
        ratios.push_back(a.seconds / b.seconds);
    }
    const std::string ourPdf = ReadWhole(ours), theirPdf = ReadWhole(theirs);
    // What a reader finds of the text, where poppler's pdftotext is there to ask.
    const std::string ourText = folder + "/ours.txt", theirText = folder + "/inkscape.txt";
    Measured read;
    const bool extracted = RunProcess({"pdftotext", ours, "-"}, read, ourText.c_str()) &&
                           RunProcess({"pdftotext", theirs, "-"}, read, theirText.c_str());
    std::printf("files in %s; medians of %d runs in turn\n", folder.c_str(), runs);
    std::printf("ours:     %.3f s, peak %.1f MB; %zu bytes, %d pages\n", Median(ourTimes), Median(ourMemory),
                ourPdf.size(), CountOf(ourPdf, "/Type\t/Page\n"));
    std::printf("inkscape: %.3f s, peak %.1f MB; %zu bytes\n", Median(theirTimes), Median(theirMemory),
                theirPdf.size());
    if (extracted) {
        const std::string a = ReadWhole(ourText), b = ReadWhole(theirText);
        std::printf("text a reader finds: ours %zu bytes, inkscape's %zu bytes%s\n", a.size(), b.size(),
                    a.size() * 10 < b.size() ? " (ours writes no frame text yet: the ratio is of boxes alone)" : "");
    }
    std::printf("ratio ours / inkscape %.3f (target <= 0.333)\n", Median(ratios));
    if (std::getenv("BENCH_KEEP_FILES") == nullptr) {
        for (const std::string& f : {qmk, svg, ours, theirs, ourText, theirText})
            std::remove(f.c_str());
        rmdir(folder.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 3 && std::strcmp(argv[1], "make") == 0) {
        QApplication app(argc, argv);
        return MakeFiles(argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "export") == 0) {
        QApplication app(argc, argv);
        return ExportDocument(argv[2], argv[3]);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    return Compare(runs);
}
