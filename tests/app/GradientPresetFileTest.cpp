// The gradient presets file as the application reads and writes it: presets come back exactly
// as they were written, the shipped presets are read with their colours, and a damaged file is
// refused whole, leaving the presets held and the file itself as they were.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"

namespace gradient_preset_file_tests {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<char>;

Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program reads it. An existing file is replaced, which lets the damage test use
    // one path for every round.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A preset of the given name and stops, with every field of the record set.
FillRecord* MakePreset(const char* name, int stops, WORD model)
{
    auto* fill = new FillRecord;
    // This has to come first: the stop block filled in below is reached through a pointer that is
    // there only after it.
    CDrawUtils::InitGradientFill(*fill);
    fill->colour = 0x010203;
    fill->secondColour = 0x040506;
    fill->gradientSteps = 77;
    fill->gradientAngle = -90;
    fill->centerOffsetX = -30;
    fill->centerOffsetY = 45;
    GradientStopBlock& block = *fill->stopBlock;
    block.shape = 1;
    std::strcpy(block.presetName, name);
    block.stopCount = stops;
    for (int i = 0; i < stops; ++i) {
        GradientStop& stop = block.stops[i];
        // Dividing by 31 runs from 0 at the first stop to 100 at the thirty-second, with fractions
        // between that show up any loss of precision in the file.
        stop.position = i * 100.0 / 31;
        stop.midpoint = 50.0 - i;
        stop.colourModel = model;
        for (int c = 0; c < 4; ++c)
            stop.colour[c] = static_cast<BYTE>(i * 7 + c * 50);
    }
    return fill;
}

class PresetFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quillomark-presets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The variable is set before the application is constructed, so that settings looked up
        // under it are sought in the temporary folder and not in the user's own.
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        m_app = std::make_unique<CTelvaApp>();
    }
    void TearDown() override
    {
        // The list holds plain pointers to the presets, so they are freed through the application
        // while it still exists.
        m_app->FreeGradientPresets();
        m_app.reset();
        fs::remove_all(m_folder);
    }
    std::string Path(const char* name) const { return (fs::path(m_folder) / name).string(); }
    // The index isn't checked, so tests assert the size of the list first. The reference is good
    // until the presets are freed.
    const FillRecord& At(int i) const { return *static_cast<const FillRecord*>(m_app->m_gradientPresets[i]); }
    // Two presets written by the program, and their file.
    Bytes WriteTwo(const std::string& path)
    {
        m_app->m_gradientPresets.Add(MakePreset("Dawn", 4, 2));
        m_app->m_gradientPresets.Add(MakePreset("Dusk", 2, 0));
        m_app->SaveGradientPresetsTo(path.c_str());
        // Leaves the list empty again, so the caller starts with the file and no presets held.
        m_app->FreeGradientPresets();
        return ReadBytes(path);
    }

    std::string m_folder;
    std::unique_ptr<CTelvaApp> m_app;
};

TEST_F(PresetFile, PresetsReadBackAreThoseWritten)
{
    const std::string longName(99, 'n');
    // The longest name and the highest stop count that are accepted; the next preset has an empty
    // name and no stops, and the third a name with bytes above 127. Each has a different colour
    // model.
    m_app->m_gradientPresets.Add(MakePreset(longName.c_str(), 32, 2));
    m_app->m_gradientPresets.Add(MakePreset("", 0, 0));
    m_app->m_gradientPresets.Add(MakePreset("Cmyk \xe9t\xe9", 3, 1));
    std::vector<std::unique_ptr<FillRecord>> written;
    for (INT_PTR i = 0; i < m_app->m_gradientPresets.GetSize(); ++i) {
        written.emplace_back(new FillRecord);
        // Saving is followed by freeing the presets, so the comparison needs copies that have stop
        // blocks of their own.
        CDrawUtils::CopyFill(*written.back(), At(static_cast<int>(i)));
    }
    const std::string first = Path("first.dat");
    m_app->SaveGradientPresetsTo(first.c_str());
    m_app->FreeGradientPresets();

    m_app->LoadGradientPresetsFrom(first.c_str());
    ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const FillRecord& read = At(i);
        const FillRecord& kept = *written[i];
        EXPECT_EQ(read.kind, kept.kind);
        EXPECT_EQ(read.subKind, kept.subKind);
        EXPECT_EQ(read.colour, kept.colour);
        EXPECT_EQ(read.secondColour, kept.secondColour);
        EXPECT_EQ(read.gradientSteps, kept.gradientSteps);
        EXPECT_EQ(read.gradientAngle, kept.gradientAngle);
        EXPECT_EQ(read.centerOffsetX, kept.centerOffsetX);
        EXPECT_EQ(read.centerOffsetY, kept.centerOffsetY);
        ASSERT_NE(read.stopBlock, nullptr);
        EXPECT_EQ(read.stopBlock->shape, kept.stopBlock->shape);
        EXPECT_STREQ(read.stopBlock->presetName, kept.stopBlock->presetName);
        ASSERT_EQ(read.stopBlock->stopCount, kept.stopBlock->stopCount);
        for (int s = 0; s < kept.stopBlock->stopCount; ++s) {
            BYTE a[GradientStop::kByteSize];
            BYTE b[GradientStop::kByteSize];
            // The stops are compared in the form they have in the file, so padding within the
            // structure plays no part.
            read.stopBlock->stops[s].ToBytes(a);
            kept.stopBlock->stops[s].ToBytes(b);
            EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << i << " " << s;
        }
        // The smart pointer deletes the record; its stop block has to be freed separately, before
        // that.
        written[i]->FreeStopBlock();
    }
    // And written again, byte for byte the same file.
    const std::string second = Path("second.dat");
    m_app->SaveGradientPresetsTo(second.c_str());
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

TEST_F(PresetFile, TheShippedPresetsAreReadWithTheirColours)
{
    const std::string shipped = std::string(QUILLOMARK_TEST_DATA) + "/fuzz/gradient_presets/seed-presets.dat";
    m_app->LoadGradientPresetsFrom(shipped.c_str());
    ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 7);
    EXPECT_STREQ(At(0).stopBlock->presetName, "Sunset");
    EXPECT_TRUE(At(0).IsMultiColorGradient());
    EXPECT_EQ(CDrawUtils::StopColorToRGB(At(0).stopBlock->stops[1]), RGB(255, 140, 0));
    EXPECT_EQ(At(5).stopBlock->shape, 1);
    const std::string again = Path("again.dat");
    m_app->SaveGradientPresetsTo(again.c_str());
    // Writing the same bytes again shows that the fields not checked one by one above are kept as
    // well.
    EXPECT_EQ(ReadBytes(again), ReadBytes(shipped));
}

TEST_F(PresetFile, ADamagedFileIsRefusedWithNothingLost)
{
    const std::string good = Path("good.dat");
    const Bytes whole = WriteTwo(good);
    // Header 8, then 26 + 4 + 22 * 4 and 26 + 4 + 22 * 2.
    ASSERT_EQ(whole.size(), 8u + 118 + 74);

    struct Damage {
        const char* what;
        size_t offset;     // where the bytes are changed, or the length cut to
        std::vector<unsigned char> bytes;
    };
    std::vector<Damage> damages;
    // Cuts the file at every length from 1 to 199. At 126 the first record is complete, yet the
    // file must still be refused because the header counts two.
    for (size_t length = 1; length < whole.size(); ++length)
        damages.push_back({"cut", length, {}});
    damages.push_back({"count above the records", 4, {3, 0, 0, 0}});
    damages.push_back({"huge count", 4, {0xFF, 0xFF, 0xFF, 0xFF}});
    // The name's length stands 22 bytes into a record, low byte first, and 100 is one above the
    // longest name accepted. The stop count follows the 4 letters: 22 + 2 + 4 is 28.
    damages.push_back({"name of 100", 8 + 22, {100, 0}});
    damages.push_back({"name of 65535", 8 + 22, {0xFF, 0xFF}});
    damages.push_back({"33 stops", 8 + 28, {33, 0}});
    damages.push_back({"65535 stops", 8 + 28, {0xFF, 0xFF}});
    // The first record is sound here, and it must still not be added when the second one, at 8 +
    // 118, proves bad.
    damages.push_back({"second record's stops", 8 + 118 + 28, {40, 0}});

    // The program holds one preset already; it must come out of every refusal as it was.
    m_app->m_gradientPresets.Add(MakePreset("Held", 3, 2));
    for (const Damage& damage : damages) {
        // Starts from the good bytes each time, so the damages don't add up. An empty list of
        // bytes marks a cut.
        Bytes bytes = whole;
        if (damage.bytes.empty())
            bytes.resize(damage.offset);
        else
            std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + static_cast<long>(damage.offset));
        const std::string path = Path("damaged.dat");
        WriteBytes(path, bytes);
        m_app->LoadGradientPresetsFrom(path.c_str());
        ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 1) << damage.what << " " << damage.offset;
        EXPECT_STREQ(At(0).stopBlock->presetName, "Held");
        EXPECT_EQ(At(0).stopBlock->stopCount, 3);
        // Refusing the file must not write to it either.
        EXPECT_EQ(ReadBytes(path), bytes) << damage.what;
    }
    // The whole file is still taken, after the one held.
    m_app->LoadGradientPresetsFrom(good.c_str());
    // Loading adds to the list: the one held and the two read make 3, with the file's second
    // preset at index 2.
    ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 3);
    EXPECT_STREQ(At(2).stopBlock->presetName, "Dusk");
}

TEST_F(PresetFile, ANameLongerThanTheFieldIsWrittenAsTheReaderTakesIt)
{
    // The preset is made with an empty name and filled afterwards, because copying in a string of
    // the field's full size would write its closing zero past the end.
    FillRecord* preset = MakePreset("", 2, 2);
    std::memset(preset->stopBlock->presetName, 'z', GradientStopBlock::kNameSize);   // no zero at all
    m_app->m_gradientPresets.Add(preset);
    const std::string path = Path("full.dat");
    m_app->SaveGradientPresetsTo(path.c_str());
    m_app->FreeGradientPresets();
    m_app->LoadGradientPresetsFrom(path.c_str());
    ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 1);
    // One character is given up for the closing zero, so a field full of letters comes back as 99.
    EXPECT_EQ(std::string(At(0).stopBlock->presetName), std::string(99, 'z'));
}

}  // namespace

}  // namespace gradient_preset_file_tests
