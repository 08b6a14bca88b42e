// The program folder's gradient presets file, read as the application reads it at start-up; a
// file it takes is written back and must read again into the same file. Any failure aborts.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace {

std::vector<char> ReadBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int FuzzGradientPresets(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".gpr");
    CTelvaApp app;
    app.LoadGradientPresetsFrom(path.c_str());
    const INT_PTR count = app.m_gradientPresets.GetSize();
    if (count != 0) {
        const std::string first = FuzzEnvironment::ScratchPath(".gpr1");
        const std::string second = FuzzEnvironment::ScratchPath(".gpr2");
        app.SaveGradientPresetsTo(first.c_str());
        app.FreeGradientPresets();
        app.LoadGradientPresetsFrom(first.c_str());
        if (app.m_gradientPresets.GetSize() != count)
            std::abort();
        app.SaveGradientPresetsTo(second.c_str());
        if (ReadBack(first) != ReadBack(second))
            std::abort();
    }
    app.FreeGradientPresets();
    return 0;
}
