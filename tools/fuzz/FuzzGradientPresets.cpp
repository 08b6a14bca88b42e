// The program folder's gradient presets file, read as the application reads it at start-up.
#include "tools/fuzz/FuzzTargets.h"

#include <string>

#include "app/TelvaApp.h"
#include "tools/fuzz/FuzzEnvironment.h"

int FuzzGradientPresets(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".gpr");
    CTelvaApp app;
    app.LoadGradientPresetsFrom(path.c_str());
    app.FreeGradientPresets();
    return 0;
}
