// The program folder's word list, read as the application reads it at start-up.
#include "tools/fuzz/FuzzTargets.h"

#include <string>

#include "app/TelvaApp.h"
#include "tools/fuzz/FuzzEnvironment.h"

int FuzzWordList(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".dat");
    CTelvaApp app;
    app.LoadWordListFrom(path.c_str());
    app.IsDictionaryWord("the");
    return 0;
}
