// Build-time generator of the program folder's binary data files: the gradient presets, written
// by the application's own preset writer, and the spelling word list, converted from a plain
// dictionary (one UTF-8 word a line).
//
//   quillomark-data <program folder> [<dictionary>]
//
// Without a readable dictionary the word list is written empty, so the program still starts.
#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "app/TelvaApp.h"
#include "model/FillRecord.h"
#include "model/GradientStopBlock.h"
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

// A word the speller can hold: letters only (no possessives), each within code page 1252's
// Latin-1 half, which Unicode shares byte for byte.
bool ToCodePage(const std::string& line, std::string& word)
{
    const QString text = QString::fromUtf8(line.data(), static_cast<int>(line.size())).trimmed();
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
    std::printf("quillomark-data: %zu gradient presets, %zu words\n", sizeof(kPresets) / sizeof(kPresets[0]),
                words.size());
    return 0;
}
