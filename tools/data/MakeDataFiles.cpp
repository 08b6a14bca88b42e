// Build-time generator of the program folder's binary data files: the gradient presets, written
// by the application's own preset writer, the spelling word list, converted from a plain
// dictionary (one UTF-8 word a line), a template document saved by the document's own writer
// with its preview drawn by its objects' own drawing, and the start-up picture.
//
//   quillomark-data <program folder> [<dictionary>]
//
// Without a readable dictionary the word list is written empty, so the program still starts.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "app/TelvaApp.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "core/GradientStopBlock.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"

namespace {

struct StopColour {
    double position;
    BYTE r, g, b;
};

struct PresetDescription {
    const char* name;
    LONG shape;          // 0 linear, 1 radial
    SHORT angle;
    int stopCount;
    StopColour stops[5];
};

const PresetDescription kPresets[] = {
    {"Sunset", 0, 90, 4, {{0, 255, 214, 102}, {35, 255, 140, 0}, {70, 204, 51, 102}, {100, 51, 25, 102}}},
    {"Ocean", 0, 90, 3, {{0, 153, 230, 255}, {50, 0, 119, 190}, {100, 0, 38, 77}}},
    {"Rainbow", 0, 0, 5, {{0, 255, 0, 0}, {25, 255, 255, 0}, {50, 0, 200, 0}, {75, 0, 102, 255}, {100, 128, 0, 255}}},
    {"Chrome", 0, 90, 4, {{0, 245, 245, 245}, {45, 150, 150, 160}, {55, 60, 60, 70}, {100, 220, 220, 230}}},
    {"Forest", 0, 45, 3, {{0, 204, 230, 153}, {50, 51, 153, 51}, {100, 0, 64, 26}}},
    {"Fire", 1, 0, 4, {{0, 255, 255, 204}, {30, 255, 204, 0}, {70, 255, 51, 0}, {100, 128, 0, 0}}},
    {"Silver Ring", 1, 0, 3, {{0, 255, 255, 255}, {60, 170, 170, 180}, {100, 80, 80, 90}}},
};

FillRecord* MakePreset(const PresetDescription& description)
{
    FillRecord* fill = new FillRecord;
    fill->kind = FillRecord::kGradient;
    fill->subKind = FillRecord::kMultiColor;
    const StopColour& first = description.stops[0];
    const StopColour& last = description.stops[description.stopCount - 1];
    fill->colour = RGB(first.r, first.g, first.b);
    fill->secondColour = RGB(last.r, last.g, last.b);
    fill->gradientSteps = 64;
    fill->gradientAngle = description.angle;
    fill->stopBlock = new GradientStopBlock;
    fill->stopBlock->shape = description.shape;
    std::strncpy(fill->stopBlock->presetName, description.name, GradientStopBlock::kNameSize - 1);
    fill->stopBlock->stopCount = description.stopCount;
    for (int i = 0; i < description.stopCount; ++i) {
        GradientStop& stop = fill->stopBlock->stops[i];
        stop.position = description.stops[i].position;
        stop.midpoint = 50.0;
        stop.colourModel = 0;
        stop.colour[0] = description.stops[i].r;
        stop.colour[1] = description.stops[i].g;
        stop.colour[2] = description.stops[i].b;
    }
    return fill;
}

bool WritePresets(const std::string& path)
{
    CTelvaApp app;
    for (const PresetDescription& description : kPresets)
        app.m_gradientPresets.Add(MakePreset(description));
    app.SaveGradientPresetsTo(path.c_str());
    std::ifstream written(path, std::ios::binary);
    return written.good();
}

// A word the speller can hold: letters only, each within code page 1252's Latin-1 half, which
// Unicode shares byte for byte, in lower case. The checkers cut words at apostrophes, so a
// possessive ("dog's") is checked as its stem and its "s", both listed on their own. They look
// words up lower-cased, so names, months, days and acronyms ("Paris", "Monday", "NATO") are
// stored lower-cased too, or the speller would flag every one of them.
bool ToCodePage(const std::string& line, std::string& word)
{
    const QString text = QString::fromUtf8(line.data(), static_cast<int>(line.size())).trimmed().toLower();
    if (text.isEmpty())
        return false;
    word.clear();
    for (const QChar c : text) {
        if (c.unicode() > 0xFF || !c.isLetter())
            return false;
        word += static_cast<char>(c.unicode());
    }
    return true;
}

std::set<std::string> ReadDictionary(const char* path)
{
    std::set<std::string> words;
    std::ifstream in(path ? path : "");
    std::string line;
    std::string word;
    while (std::getline(in, line)) {
        if (ToCodePage(line, word))
            words.insert(word);
    }
    return words;
}

bool WriteWordList(const std::string& path, const std::set<std::string>& words)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    CArchive ar(&file, CArchive::store);
    ar << static_cast<DWORD>(words.size());
    for (const std::string& word : words)
        ar << CString(word.c_str());
    ar.Close();
    return true;
}

// The template's rectangles, in twips from the page's top-left corner.
struct TemplateBox {
    CRect place;
    BYTE r, g, b;
};

const TemplateBox kFlyerBoxes[] = {
    {CRect(720, 720, 11520, 3600), 0, 84, 147},
    {CRect(720, 4320, 5760, 9360), 255, 153, 0},
    {CRect(6480, 4320, 11520, 9360), 102, 170, 68},
    {CRect(720, 10080, 11520, 15120), 230, 230, 230},
};
const char kTemplateCategory[] = "Flyers";
const char kTemplateName[] = "Flyer";
const int kPreviewWidth = 170;

// The boxes are rectangle objects with a solid fill and no outline, as the rectangle tool
// makes them.
void AddTemplateBoxes(CTelvaDoc& doc)
{
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft();
    for (const TemplateBox& box : kFlyerBoxes) {
        CRect bounds = box.place;
        bounds.OffsetRect(origin);
        auto* object = new CDrawRectCurve(bounds);
        object->m_outline = OutlineRecord();
        object->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
        object->m_fill.FreeStopBlock();
        object->m_fill = FillRecord();
        object->m_fill.kind = FillRecord::kSolid;
        object->m_fill.colour = RGB(box.r, box.g, box.b);
        doc.Add(object);
    }
}

bool WriteTemplateDocument(CTelvaDoc& doc, const CString& path)
{
    CPage* page = doc.GetCurrentPage();
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft();
    page->m_guideLines.AddGuide(TRUE, origin.x + 720);
    page->m_guideLines.AddGuide(TRUE, origin.x + 11520);
    page->m_guideLines.AddGuide(FALSE, origin.y + 720);
    return doc.OnSaveDocument(path) != FALSE;
}

// The preview is the page drawn by its objects' own drawing into a memory DC at the list's
// cell width, framed in black.
bool WriteTemplatePreview(CTelvaDoc& doc, const QString& path)
{
    const CRect frame = doc.GetCurrentPageFrame();
    const int width = kPreviewWidth;
    const int height = static_cast<int>(static_cast<long long>(frame.Height()) * width / frame.Width());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap sheet;
    sheet.CreateBitmap(width, height, 1, 32, nullptr);
    CBitmap* pOldBitmap = dc.SelectObject(&sheet);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(frame.left, frame.top);
    dc.SetWindowExt(frame.Width(), frame.Height());
    dc.SetViewportExt(width, height);
    const CObList& objects = doc.GetCurrentPage()->m_objects;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(objects.GetNext(pos))->Draw(&dc, nullptr);
    dc.RestoreDC(-1);
    CBrush black(RGB(0, 0, 0));
    const CRect border(0, 0, width, height);
    dc.FrameRect(&border, &black);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    dc.SelectObject(pOldBitmap);
    return image.save(path, "PNG");
}

bool WriteTemplate(const std::string& folder)
{
    const QString category = QString::fromStdString(folder) + "/Templates/" + kTemplateCategory;
    if (!QDir().mkpath(category))
        return false;
    const QString base = category + "/" + kTemplateName;
    const CString document((base + ".qmk").toLocal8Bit().constData());
    CTelvaDoc doc;
    doc.OnNewDocument();
    AddTemplateBoxes(doc);
    return WriteTemplateDocument(doc, document) && WriteTemplatePreview(doc, base + ".png");
}

// The start-up picture: the program's own figures (a page, a curve, a rectangle and an
// ellipse) on a blue ground, 24-bit so every reader of BMP files takes it.
bool WriteStartupPicture(const std::string& path)
{
    QImage image(396, 150, QImage::Format_RGB888);
    image.fill(QColor(0, 84, 147));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(36, 20, 84, 110);
    painter.setBrush(QColor(255, 153, 0));
    painter.drawRect(150, 40, 90, 70);
    painter.setBrush(QColor(102, 170, 68));
    painter.drawEllipse(260, 30, 100, 90);
    QPen curve(QColor(0, 84, 147), 4);
    painter.setPen(curve);
    painter.setBrush(Qt::NoBrush);
    QPainterPath wave(QPointF(46, 100));
    wave.cubicTo(66, 40, 90, 140, 110, 50);
    painter.drawPath(wave);
    painter.end();
    return image.save(QString::fromStdString(path), "BMP");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillomark-data <program folder> [<dictionary>]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const std::string folder = argv[1];
    if (!WritePresets(folder + "/Resources/Gradient Preset.dat")) {
        std::fprintf(stderr, "quillomark-data: cannot write the gradient presets in %s/Resources\n", folder.c_str());
        return 1;
    }
    const std::set<std::string> words = ReadDictionary(argc > 2 ? argv[2] : nullptr);
    if (!WriteWordList(folder + "/wlb.dat", words)) {
        std::fprintf(stderr, "quillomark-data: cannot write %s/wlb.dat\n", folder.c_str());
        return 1;
    }
    if (!WriteTemplate(folder)) {
        std::fprintf(stderr, "quillomark-data: cannot write the template in %s/Templates\n", folder.c_str());
        return 1;
    }
    if (!WriteStartupPicture(folder + "/startup.bmp")) {
        std::fprintf(stderr, "quillomark-data: cannot write %s/startup.bmp\n", folder.c_str());
        return 1;
    }
    std::printf("quillomark-data: %zu gradient presets, %zu words, a template, the start-up picture\n", sizeof(kPresets) / sizeof(kPresets[0]),
                words.size());
    return 0;
}
